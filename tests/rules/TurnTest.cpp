#include "BoardText.h"

#include <gtest/gtest.h>

namespace {

using Log = std::vector<std::string>;

struct TurnCase {
    const char* name;
    int kind;
    int red;
    int yellow;
    int redAfter;
    int yellowAfter;
    int kindAfter;
};

const TurnCase kTurns[] = {
    {"RedPaysAndYellowFollows", PawnKind::Red, 21, 21, 20, 21, PawnKind::Yellow},
    {"YellowPaysAndRedFollows", PawnKind::Yellow, 20, 21, 20, 20, PawnKind::Red},
    {"BiChargedToYellowRedFollows", PawnKind::Bi, 15, 16, 15, 15, PawnKind::Red},
    {"YellowGoesBelowZero", PawnKind::Yellow, 1, 0, 1, -1, PawnKind::Red},
    {"NegativeKeepsCounting", PawnKind::Bi, 0, -1, 0, -2, PawnKind::Red},
};

class TurnRuleTest : public testing::TestWithParam<TurnCase> {};

TEST_P(TurnRuleTest, ChargesTheMoverAndPassesTheTurn)
{
    const TurnCase& c = GetParam();
    GameFixture f;
    GameState start;
    start.CurrentKind = c.kind;
    start.LbCountrouge = c.red;
    start.LbCountJaune = c.yellow;
    f.Start(start);
    f.game.ApplyTurnRule();
    EXPECT_EQ(f.game.State().LbCountrouge, c.redAfter);
    EXPECT_EQ(f.game.State().LbCountJaune, c.yellowAfter);
    EXPECT_EQ(f.game.State().CurrentKind, c.kindAfter);
    EXPECT_EQ(f.game.State().SideDue, c.kindAfter);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TurnRuleTest, testing::ValuesIn(kTurns),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlayMoveTest, OneMoveInItsOrder)
{
    GameFixture f;
    f.game.PlayMove(3, 0);
    EXPECT_EQ(f.recorder.log, (Log{"coin08.wav", "drop 3,6", "take", "counters", "new 2"}));
    EXPECT_EQ(f.game.State().Board.Text(2, 5), "1");
    EXPECT_NE(f.game.Pawn(2, 5), nullptr);
    EXPECT_EQ(f.game.State().LbCountrouge, 20);
    EXPECT_EQ(f.game.State().CurrentKind, PawnKind::Yellow);
    EXPECT_TRUE(f.random.ranges.empty()) << "no bi option, no draw";
}

TEST(PlayMoveTest, NoLandingChangesNothing)
{
    GameFixture f;
    const GameState start =
        StateWithBoard({"1000000", "2000000", "1000000", "2000000", "1000000", "2000000"});
    f.Start(start);
    for (const auto& [col, row] : {std::pair{1, 0}, {0, 0}, {8, 3}, {-1, 0}}) {
        f.game.PlayMove(col, row);
    }
    EXPECT_TRUE(f.recorder.log.empty());
    EXPECT_EQ(f.game.State(), start);
}

TEST(PlayMoveTest, FollowsTheActiveMagnet)
{
    GameFixture f;
    GameState start;
    start.CurrentKind = PawnKind::Yellow;
    start.ActiveMagnet = Magnet::Gauche;
    f.Start(start);
    f.game.PlayMove(8, 2);
    EXPECT_EQ(f.game.State().Board.Text(0, 1), "2");
    EXPECT_EQ(f.recorder.log.at(1), "drop 1,2");
}

struct BiCase {
    const char* name;
    int kindBefore;
    int draw;
    int kindAfter;
    int sideAfter;
    bool boing;
};

const BiCase kBiCases[] = {
    {"RedDropsThenBiReplacesYellow", PawnKind::Red, Game::kBiDraw, PawnKind::Bi, PawnKind::Yellow, true},
    {"YellowDropsThenBiReplacesRed", PawnKind::Yellow, Game::kBiDraw, PawnKind::Bi, PawnKind::Red, true},
    {"BiAfterBi", PawnKind::Bi, Game::kBiDraw, PawnKind::Bi, PawnKind::Red, true},
    {"OtherDrawKeepsTurn", PawnKind::Red, 4, PawnKind::Yellow, PawnKind::Yellow, false},
};

class BiChanceTest : public testing::TestWithParam<BiCase> {};

TEST_P(BiChanceTest, OneDrawInTwentyFiveAfterEveryMove)
{
    const BiCase& c = GetParam();
    GameFixture f;
    GameState start;
    start.Ajouterpionbi = true;
    start.CurrentKind = c.kindBefore;
    f.Start(start);
    f.random.draws = {c.draw};
    f.game.PlayMove(4, 0);
    EXPECT_EQ(f.random.ranges, std::vector<int>{25});
    EXPECT_EQ(f.game.State().CurrentKind, c.kindAfter);
    EXPECT_EQ(f.game.State().SideDue, c.sideAfter);
    const Log expected =
        c.boing ? Log{"coin08.wav", "drop 4,6", "take", "counters", "boing5.wav", "new 3"}
                : Log{"coin08.wav", "drop 4,6", "take", "counters", "new " + std::to_string(c.kindAfter)};
    EXPECT_EQ(f.recorder.log, expected);
}

INSTANTIATE_TEST_SUITE_P(Draws, BiChanceTest, testing::ValuesIn(kBiCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlayMoveTest, BiDroppedByRedIsChargedToYellowAndRedMovesAgain)
{
    GameFixture f;
    GameState start;
    start.CurrentKind = PawnKind::Bi;
    f.Start(start);
    f.game.PlayMove(1, 0);
    EXPECT_EQ(f.game.State().Board.Text(0, 5), "3");
    EXPECT_EQ(f.game.State().LbCountrouge, 21);
    EXPECT_EQ(f.game.State().LbCountJaune, 20);
    EXPECT_EQ(f.game.State().CurrentKind, PawnKind::Red);
}

TEST(PlayMoveTest, WinningMoveEndsAfterTheNextPawnAndLeavesTheBoard)
{
    GameFixture f;
    f.Start(StateWithBoard({"0000000", "0000000", "0000000", "0000000", "0000000", "1110222"}));
    EXPECT_EQ(f.game.PlayMove(4, 0), Outcome::FourOf(PawnKind::Red, true));
    EXPECT_EQ(f.recorder.log, (Log{"coin08.wav", "drop 4,6", "take", "counters", "new 2", "Applaus.wav"}));
    EXPECT_EQ(f.recorder.pawnsAlive, 1);
    EXPECT_EQ(f.game.State().Board.Text(3, 5), "1");
    EXPECT_EQ(f.game.State().CurrentKind, PawnKind::Yellow);
    EXPECT_EQ(f.game.State().LbCountrouge, 20);
}

TEST(PlayMoveTest, FailedPictureSkipsTheOutcome)
{
    GameFixture f;
    f.Start(StateWithBoard({"0000000", "0000000", "0000000", "0000000", "0000000", "1110222"}));
    f.recorder.pictureFails = true;
    EXPECT_FALSE(f.game.PlayMove(4, 0).Over());
    EXPECT_EQ(f.recorder.log.back(), "new 2");
    EXPECT_EQ(f.game.State().Board.Text(3, 5), "1");
    EXPECT_EQ(f.game.Winner(), 0);
}

TEST(PlayMoveTest, ResetKeepsKindAndPawnInHand)
{
    GameFixture f;
    f.game.PlayMove(2, 0);
    f.recorder.log.clear();
    f.game.ResetBoard();
    EXPECT_EQ(f.recorder.log, (Log{"cleared", "counters"}));
    EXPECT_EQ(f.recorder.pawnsAlive, 0);
    EXPECT_EQ(f.game.State().CurrentKind, PawnKind::Yellow);
    EXPECT_EQ(f.game.State().LbCountrouge, 21);
}

}  // namespace
