#define QTEST_QPA_MOUSE_HANDLING
#include "WindowFixture.h"
#include "window/ComputerPlayer.h"

#include <QAction>
#include <QMenu>
#include <QtTest>

namespace {

// The menu item with this caption, wherever it is in the context menu.
QAction* Item(TFrmTalvor4& window, const QString& caption)
{
    for (QAction* action : window.findChildren<QAction*>()) {
        if (action->text() == caption) {
            return action;
        }
    }
    qFatal("no menu item %s", qPrintable(caption));
}

// Searches bounded by nodes give the same moves on any machine; the waits below
// are for a condition, as long as a loaded machine may need.
constexpr std::uint64_t kTestNodes = 3'000'000;
constexpr int kMoveTimeout = 30000;  // milliseconds

}  // namespace

class OpponentTest : public QObject {
    Q_OBJECT

private slots:
    void submenuItemsAndMarks();
    void computerAnswersTheMoveOfThePlayer();
    void clicksWaitWhileTheComputerIsDue();
    void changesCancelTheSearch_data();
    void changesCancelTheSearch();
    void suggestionShowsTheBlockWithoutPlaying();
};

// Where "Adversaire" stands in the menu is checked with the whole menu's order.
void OpponentTest::submenuItemsAndMarks()
{
    WindowFixture f;
    QStringList items;
    for (QAction* action : f.Item(QStringLiteral("Adversaire"))->menu()->actions()) {
        items << (action->isSeparator() ? QStringLiteral("-")
                  : action->isChecked() ? "[x] " + action->text()
                                        : action->text());
    }
    QCOMPARE(items, QStringList({"[x] Deux joueurs", "L'ordinateur joue les jaunes",
                                 "L'ordinateur joue les rouges", "-", "Débutant", "[x] Moyen", "Fort",
                                 "Expert", "-", "Suggérer un coup", "Afficher la valeur des coups", "-",
                                 "Héberger une partie en réseau…", "Rejoindre une partie en réseau…"}));
}

void OpponentTest::computerAnswersTheMoveOfThePlayer()
{
    WindowFixture f;
    Item(*f.window, "Débutant")->trigger();
    Item(*f.window, "L'ordinateur joue les jaunes")->trigger();
    f.DropInColumn(4);
    QCOMPARE(PawnsOnBoard(f.state()), 1);

    QTRY_COMPARE_WITH_TIMEOUT(PawnsOnBoard(f.state()), 2, kMoveTimeout);
    QCOMPARE(f.state().CurrentKind, PawnKind::Red);
    QCOMPARE(f.state().LbCountJaune, 20);
    // The computer's pawn showed where it went, then dropped with the usual cues.
    const std::vector<std::string> lastCues(f.sound.played.end() - 2, f.sound.played.end());
    QCOMPARE(lastCues, std::vector<std::string>({"bottle.wav", "coin08.wav"}));
}

void OpponentTest::clicksWaitWhileTheComputerIsDue()
{
    WindowFixture f;
    Item(*f.window, "L'ordinateur joue les rouges")->trigger();
    f.DropInColumn(1);
    QCOMPARE(PawnsOnBoard(f.state()), 0);

    QTRY_COMPARE_WITH_TIMEOUT(PawnsOnBoard(f.state()), 1, kMoveTimeout);
    QCOMPARE(f.state().CurrentKind, PawnKind::Yellow);
    f.DropInColumn(1);
    QCOMPARE(PawnsOnBoard(f.state()), 2);
}

void OpponentTest::changesCancelTheSearch_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("two players") << "Deux joueurs";
    QTest::newRow("computer plays yellow") << "L'ordinateur joue les jaunes";
}

void OpponentTest::changesCancelTheSearch()
{
    QFETCH(QString, change);
    WindowFixture f;
    Item(*f.window, "Expert")->trigger();
    Item(*f.window, "L'ordinateur joue les rouges")->trigger();
    QCoreApplication::processEvents();  // the computer starts thinking
    QVERIFY(f.window->Computer().Pending());
    Item(*f.window, change)->trigger();

    // Red is due and nobody plays it now: whatever the cancelled search found
    // must never come to the board. Its result, if it was posted, arrives
    // now; after it no search runs and no move waits for its pause.
    QCoreApplication::sendPostedEvents();
    QVERIFY(!f.window->Computer().Pending());
    QCOMPARE(PawnsOnBoard(f.state()), 0);
}

void OpponentTest::suggestionShowsTheBlockWithoutPlaying()
{
    WindowFixture f;
    f.window->Computer().SetNodeBudget(kTestNodes);
    for (int col : {1, 2, 1, 2, 1}) {
        f.DropInColumn(col);
    }
    const std::size_t cues = f.sound.played.size();
    Item(*f.window, "Suggérer un coup")->trigger();

    QTRY_COMPARE_WITH_TIMEOUT(f.window->PawnInHand()->Col, 1, kMoveTimeout);
    QCOMPARE(f.window->PawnInHand()->Row, 0);
    QCOMPARE(PawnsOnBoard(f.state()), 5);
    QCOMPARE(f.state().CurrentKind, PawnKind::Yellow);
    QCOMPARE(f.sound.played.back(), "bottle.wav");
    QVERIFY(f.sound.played.size() > cues);
}

QTEST_MAIN(OpponentTest)
#include "OpponentTest.moc"
