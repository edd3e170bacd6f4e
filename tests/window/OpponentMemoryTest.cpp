#include "WindowFixture.h"

#include <QtTest>

#include <cstdlib>

namespace {

constexpr std::size_t kMiB = std::size_t{1} << 20;
// Longer than the slowest level's budget plus the pause before a move.
constexpr int kMoveTimeout = 5000;  // milliseconds

// Memory that grants at most `limit` bytes at a time, as a game near its
// address-space limit (ulimit -v) has.
engine::TableMemory GrantingAtMost(std::size_t limit)
{
    return [limit](std::size_t bytes) { return bytes <= limit ? std::calloc(bytes, 1) : nullptr; };
}

// Pawns paid from both supplies since the game started.
int MovesPlayed(const GameState& game)
{
    return 2 * GameState::kFullSupply - game.LbCountrouge - game.LbCountJaune;
}

// The game's window whose computer opponent gets at most `limit` bytes for its table.
void UseTableMemory(WindowFixture& f, std::size_t limit)
{
    f.window = std::make_unique<TFrmTalvor4>(f.sound, f.random, f.dialogs, f.messages, f.clock,
                                             GrantingAtMost(limit));
}

}  // namespace

class OpponentMemoryTest : public QObject {
    Q_OBJECT

private slots:
    void noTableLeavesTwoPlayers_data();
    void noTableLeavesTwoPlayers();
    void smallerTableStillPlays();
};

void OpponentMemoryTest::noTableLeavesTwoPlayers_data()
{
    QTest::addColumn<QString>("seat");
    QTest::addColumn<int>("playerMoves");  // the player's moves before the computer is asked
    QTest::newRow("computer plays red") << "L'ordinateur joue les rouges" << 0;
    QTest::newRow("computer plays yellow") << "L'ordinateur joue les jaunes" << 1;
    QTest::newRow("hint for two players") << "Suggérer un coup" << 1;
}

void OpponentMemoryTest::noTableLeavesTwoPlayers()
{
    QFETCH(QString, seat);
    QFETCH(int, playerMoves);
    WindowFixture f;
    UseTableMemory(f, 0);
    if (seat != QStringLiteral("Suggérer un coup")) {
        f.Choose(seat);
    }
    for (int move = 0; move < playerMoves; ++move) {
        f.DropInColumn(4);
    }
    if (seat == QStringLiteral("Suggérer un coup")) {
        f.Choose(seat);
    }

    QTRY_COMPARE_WITH_TIMEOUT(f.messages.errors.size(), 1, kMoveTimeout);
    QCOMPARE(f.messages.errors.first(),
             QStringLiteral("Mémoire insuffisante pour l'ordinateur : la partie continue à deux joueurs."));
    QVERIFY(f.Item(QStringLiteral("Deux joueurs"))->isChecked());
    // The game goes on where it was, both colours played from the board.
    QCOMPARE(MovesPlayed(f.state()), playerMoves);
    f.DropInColumn(3);
    f.DropInColumn(3);
    QCOMPARE(MovesPlayed(f.state()), playerMoves + 2);
    QCOMPARE(f.messages.errors.size(), 1);
}

void OpponentMemoryTest::smallerTableStillPlays()
{
    WindowFixture f;
    UseTableMemory(f, 2 * kMiB);
    f.Choose(QStringLiteral("L'ordinateur joue les jaunes"));
    f.DropInColumn(4);
    QTRY_COMPARE_WITH_TIMEOUT(MovesPlayed(f.state()), 2, kMoveTimeout);
    QVERIFY(f.messages.errors.isEmpty());
    QVERIFY(f.Item(QStringLiteral("L'ordinateur joue les jaunes"))->isChecked());
}

QTEST_MAIN(OpponentMemoryTest)
#include "OpponentMemoryTest.moc"
