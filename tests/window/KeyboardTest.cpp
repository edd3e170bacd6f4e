/*
 * Plays the game from the keyboard: key clicks go to the window, and the tests read back the
 * board, the column of the pawn in hand, the sound cues and the dialogs asked for. Lines count
 * from 1 for the pawn and the fixture, but from 0 in Board.Text. The macro makes QTest send mouse
 * events through the platform window instead of straight to the widget, and must be defined before
 * the QtTest headers are read.
 */
#define QTEST_QPA_MOUSE_HANDLING
#include "WindowFixture.h"

#include <QAction>
#include <QMenu>
#include <QtTest>

namespace {

// Writes the board row by row from the top, with a slash after each row and a dot for a cell not
// yet written.
QString CellsOf(const GameState& game)
{
    QString cells;
    for (int row = 0; row < Plateau::kRows; ++row) {
        for (int col = 0; col < Plateau::kColumns; ++col) {
            const std::string& text = game.Board.Text(col, row);
            cells += text.empty() ? QChar('.') : QChar(text[0]);
        }
        cells += '/';
    }
    return cells;
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void arrowsMoveThePawnAndDropIt_data();
    void arrowsMoveThePawnAndDropIt();
    void pointerTakesOverFromTheKeys();
    void shortcutsRunTheMenuCommands();
};

void KeyboardTest::arrowsMoveThePawnAndDropIt_data()
{
    // The expected cells hold "0" and no dots although nothing restarts the game by name: choosing
    // the magnet must have written them. In the Space row, five Left presses give columns 4, 3, 2,
    // 1 and 1 again.
    QTest::addColumn<QString>("magnet");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("cells");
    // The first arrow shows the pawn over the middle line; it stops at the edge.
    QTest::newRow("bottom, Down drops")
        << "Aimanter en bas" << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Down}
        << "0000000/0000000/0000000/0000000/0000000/0000100/";
    QTest::newRow("bottom, Space drops")
        << "Aimanter en bas"
        << QList<int>{Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Space}
        << "0000000/0000000/0000000/0000000/0000000/1000000/";
    QTest::newRow("top, Up drops") << "Aimanter en haut" << QList<int>{Qt::Key_Left, Qt::Key_Up}
                                   << "0001000/0000000/0000000/0000000/0000000/0000000/";
    // Of the six rows the third counts as the middle: the first Down shows the pawn there, the
    // second moves it to the fourth, index 3.
    QTest::newRow("left, Left drops")
        << "Aimanter à gauche" << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Left}
        << "0000000/0000000/0000000/1000000/0000000/0000000/";
    QTest::newRow("right, Return drops")
        << "Aimanter à droite" << QList<int>{Qt::Key_Up, Qt::Key_Up, Qt::Key_Return}
        << "0000000/0000001/0000000/0000000/0000000/0000000/";
    QTest::newRow("away from the magnet does nothing")
        << "Aimanter en bas" << QList<int>{Qt::Key_Right, Qt::Key_Up}
        << "0000000/0000000/0000000/0000000/0000000/0000000/";
}

void KeyboardTest::arrowsMoveThePawnAndDropIt()
{
    QFETCH(QString, magnet);
    QFETCH(QList<int>, keys);
    QFETCH(QString, cells);
    WindowFixture f;
    for (QAction* action : f.window->findChildren<QAction*>()) {
        if (action->text() == magnet) {
            action->trigger();
        }
    }
    // Counted after the magnet is chosen, so a cue from that does not pass for one from the keys.
    // The count must rise in the last data row too, where no pawn drops.
    const int cuesBefore = f.sound.Count("bottle.wav");
    for (int key : keys) {
        QTest::keyClick(f.window.get(), static_cast<Qt::Key>(key));
    }
    QCOMPARE(CellsOf(f.state()), cells);
    QVERIFY(f.sound.Count("bottle.wav") > cuesBefore);
}

void KeyboardTest::pointerTakesOverFromTheKeys()
{
    WindowFixture f;
    QTest::keyClick(f.window.get(), Qt::Key_Right);
    QCOMPARE(f.window->PawnInHand()->Col, 4);
    const QPoint overSix = WindowFixture::CellCentre(6, 2);
    f.MoveTo(overSix.x(), overSix.y());
    QTest::keyClick(f.window.get(), Qt::Key_Right);
    // One step from the pointer's column 6. Going on from the keys' own column 4 would give 5.
    QCOMPARE(f.window->PawnInHand()->Col, 7);
    QTest::keyClick(f.window.get(), Qt::Key_Right);  // the edge
    QTest::keyClick(f.window.get(), Qt::Key_Down);
    QCOMPARE(f.state().Board.Text(6, 5), "1");
}

void KeyboardTest::shortcutsRunTheMenuCommands()
{
    WindowFixture f;
    // Shortcuts reach the active window, so it has to be shown and active first; the last check
    // also needs it visible beforehand.
    f.window->show();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QCOMPARE(f.Item(QStringLiteral("Recommencer"))->shortcut(), QKeySequence(QKeySequence::New));
    f.DropInColumn(2);
    QTest::keyClick(f.window.get(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(f.state().Board.Text(1, 5), "0");  // a new game

    f.dialogs.saveName.clear();  // the dialog cancelled
    QTest::keyClick(f.window.get(), Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(f.window.get(), Qt::Key_O, Qt::ControlModifier);
    // One save and one open.
    QCOMPARE(f.dialogs.saveAsked + f.dialogs.openAsked, 2);

    QTest::keyClick(f.window.get(), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!f.window->isVisible());
}

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
