/*
 * Plays moves through the window fixture and takes them back from the menu, comparing whole game
 * states with copies taken earlier. Undo must give back the board, the supplies, the side due and
 * the magnet, one move at a time between two players and in pairs against the computer. Starting
 * or finishing a game empties what can be undone.
 */
#define QTEST_QPA_MOUSE_HANDLING
#include "WindowFixture.h"
#include "pawns/PictureControl.h"
#include "window/CaptionLabel.h"

#include <QAction>
#include <QtTest>

class UndoTest : public QObject {
    Q_OBJECT

private slots:
    void undoTakesMovesBackToTheStart();
    void newGamesAndLoadsLeaveNothingToUndo_data();
    void newGamesAndLoadsLeaveNothingToUndo();
    void announcedGameLeavesNothingToUndo();
    void tornadoMagnetGoesBackWithItsMove();
    void undoAgainstTheComputerTakesBackItsReplyToo();
};

void UndoTest::undoTakesMovesBackToTheStart()
{
    WindowFixture f;
    QAction* undo = f.Item(QStringLiteral("Annuler le coup"));
    QVERIFY(!undo->isEnabled());
    QCOMPARE(undo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));

    // One copy of the state before each move; walking them backwards matches the order in which
    // undo gives them back.
    std::vector<GameState> before;
    for (int col : {4, 4, 5}) {
        before.push_back(f.state());
        f.DropInColumn(col);
    }
    QVERIFY(undo->isEnabled());
    for (auto it = before.rbegin(); it != before.rend(); ++it) {
        f.Choose(QStringLiteral("Annuler le coup"));
        QVERIFY(f.state() == *it);
        QCOMPARE(f.window->PawnInHand()->Kind, it->CurrentKind);
    }
    QVERIFY(!undo->isEnabled());
    QCOMPARE(f.window->PawnAt(3, 5), nullptr);
    // Red had played columns 4 and 5, down to 19, so the counter has to climb back as well.
    QCOMPARE(f.window->RedCounter().Caption(), QStringLiteral("21"));
}

void UndoTest::newGamesAndLoadsLeaveNothingToUndo_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("restart") << "Recommencer";
    QTest::newRow("magnet") << "Aimanter à gauche";
    QTest::newRow("mode") << "4 pions alignés pour perdre";
}

void UndoTest::newGamesAndLoadsLeaveNothingToUndo()
{
    QFETCH(QString, command);
    WindowFixture f;
    f.DropInColumn(1);
    // Without a move to take back undo would be disabled anyway, and the check after the command
    // would prove nothing.
    QVERIFY(f.Item(QStringLiteral("Annuler le coup"))->isEnabled());
    f.Choose(command);
    QVERIFY(!f.Item(QStringLiteral("Annuler le coup"))->isEnabled());
}

void UndoTest::announcedGameLeavesNothingToUndo()
{
    WindowFixture f;
    // Red stacks column 1 and yellow column 2, so red's fourth pawn, the seventh move, wins
    // upright.
    for (int col : {1, 2, 1, 2, 1, 2, 1}) {
        f.DropInColumn(col);
    }
    QCOMPARE(f.messages.announced, QStringList{"Joueur 1 à gagné"});
    QVERIFY(!f.Item(QStringLiteral("Annuler le coup"))->isEnabled());
}

void UndoTest::tornadoMagnetGoesBackWithItsMove()
{
    WindowFixture f;
    const QPoint over = WindowFixture::CellCentre(6, 3);
    f.MoveTo(over.x(), over.y());
    f.Choose(QStringLiteral("Tornade"));
    f.random.draws = {1};  // gauche
    f.Tick(22);
    QCOMPARE(f.state().ActiveMagnet, Magnet::Gauche);
    // The strike still fell under the bottom magnet, to the foot of column 6; only then did the
    // draw switch the magnet to the left.
    QCOMPARE(f.state().Board.Text(5, 5), "1");

    f.Choose(QStringLiteral("Annuler le coup"));
    QCOMPARE(f.state().ActiveMagnet, Magnet::Bas);
    QVERIFY(f.Item(QStringLiteral("Aimanter en bas"))->isChecked());
    QVERIFY(!f.window->MagnetPicture(Magnet::Bas).isHidden());
    QVERIFY(f.window->MagnetPicture(Magnet::Gauche).isHidden());
    QCOMPARE(f.state().Board.Text(5, 5), std::string());  // never written, as before
    QVERIFY(f.state().Tornade);                           // the countdown goes on
}

void UndoTest::undoAgainstTheComputerTakesBackItsReplyToo()
{
    WindowFixture f;
    f.Choose(QStringLiteral("Débutant"));
    f.Choose(QStringLiteral("L'ordinateur joue les jaunes"));
    const GameState start = f.state();
    f.DropInColumn(4);
    // After the drop yellow is due, so red being due again means that the computer has answered.
    QTRY_COMPARE_WITH_TIMEOUT(f.state().CurrentKind, PawnKind::Red, 5000);
    f.Choose(QStringLiteral("Annuler le coup"));
    QVERIFY(f.state() == start);
    QVERIFY(!f.Item(QStringLiteral("Annuler le coup"))->isEnabled());
}

QTEST_MAIN(UndoTest)
#include "UndoTest.moc"
