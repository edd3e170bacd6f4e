#include "BoardText.h"

#include <gtest/gtest.h>

namespace {

using Log = std::vector<std::string>;

struct TurnCase {
    const char* name;
    int kind;
    const char* red;
    const char* yellow;
    const char* redAfter;
    const char* yellowAfter;
    int kindAfter;
};

const TurnCase kTurns[] = {
    {"RedPaysAndYellowFollows", PawnKind::Red, "21", "21", "20", "21", PawnKind::Yellow},
    {"YellowPaysAndRedFollows", PawnKind::Yellow, "20", "21", "20", "20", PawnKind::Red},
    {"BiChargedToYellowRedFollows", PawnKind::Bi, "15", "16", "15", "15", PawnKind::Red},
    {"YellowGoesBelowZero", PawnKind::Yellow, "1", "0", "1", "-1", PawnKind::Red},
    {"NegativeKeepsCounting", PawnKind::Bi, "0", "-1", "0", "-2", PawnKind::Red},
};

class TurnRuleTest : public testing::TestWithParam<TurnCase> {};

TEST_P(TurnRuleTest, ChargesTheMoverAndPassesTheTurn)
{
    const TurnCase& c = GetParam();
    GameFixture f;
    f.game.CurrentKind = c.kind;
    f.game.LbCountrouge = c.red;
    f.game.LbCountJaune = c.yellow;
    f.game.ApplyTurnRule();
    EXPECT_EQ(f.game.LbCountrouge, c.redAfter);
    EXPECT_EQ(f.game.LbCountJaune, c.yellowAfter);
    EXPECT_EQ(f.game.CurrentKind, c.kindAfter);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TurnRuleTest, testing::ValuesIn(kTurns),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlayMoveTest, OneMoveInItsOrder)
{
    GameFixture f;
    f.game.CurrentKind = PawnKind::Red;
    f.game.PlayMove(3, 0);
    EXPECT_EQ(f.recorder.log, (Log{"coin08.wav", "drop 3,6", "take", "counters", "new 2"}));
    EXPECT_EQ(f.game.Board.Text(2, 5), "1");
    EXPECT_NE(f.game.Board.Pawn(2, 5), nullptr);
    EXPECT_EQ(f.game.LbCountrouge, "20");
    EXPECT_EQ(f.game.CurrentKind, PawnKind::Yellow);
    EXPECT_TRUE(f.random.ranges.empty()) << "no bi option, no draw";
}

TEST(PlayMoveTest, NoLandingChangesNothing)
{
    GameFixture f;
    Fill(f.game.Board, {"1000000", "2000000", "1000000", "2000000", "1000000", "2000000"});
    f.game.CurrentKind = PawnKind::Red;
    for (const auto& [col, row] : {std::pair{1, 0}, {0, 0}, {8, 3}, {-1, 0}}) {
        f.game.PlayMove(col, row);
    }
    EXPECT_TRUE(f.recorder.log.empty());
    EXPECT_EQ(f.game.LbCountrouge, "21");
    EXPECT_EQ(f.game.CurrentKind, PawnKind::Red);
}

TEST(PlayMoveTest, FollowsTheActiveMagnet)
{
    GameFixture f;
    f.game.CurrentKind = PawnKind::Yellow;
    f.game.ActiveMagnet = Magnet::Gauche;
    f.game.PlayMove(8, 2);
    EXPECT_EQ(f.game.Board.Text(0, 1), "2");
    EXPECT_EQ(f.recorder.log.at(1), "drop 1,2");
}

struct BiCase {
    const char* name;
    int kindBefore;
    int draw;
    int kindAfter;
    bool boing;
};

const BiCase kBiCases[] = {
    {"RedDropsThenBiReplacesYellow", PawnKind::Red, Game::kBiDraw, PawnKind::Bi, true},
    {"YellowDropsThenBiReplacesRed", PawnKind::Yellow, Game::kBiDraw, PawnKind::Bi, true},
    {"BiAfterBi", PawnKind::Bi, Game::kBiDraw, PawnKind::Bi, true},
    {"OtherDrawKeepsTurn", PawnKind::Red, 4, PawnKind::Yellow, false},
};

class BiChanceTest : public testing::TestWithParam<BiCase> {};

TEST_P(BiChanceTest, OneDrawInTwentyFiveAfterEveryMove)
{
    const BiCase& c = GetParam();
    GameFixture f;
    f.game.Ajouterpionbi = true;
    f.game.CurrentKind = c.kindBefore;
    f.random.draws = {c.draw};
    f.game.PlayMove(4, 0);
    EXPECT_EQ(f.random.ranges, std::vector<int>{25});
    EXPECT_EQ(f.game.CurrentKind, c.kindAfter);
    const Log expected = c.boing
        ? Log{"coin08.wav", "drop 4,6", "take", "counters", "boing5.wav", "new 3"}
        : Log{"coin08.wav", "drop 4,6", "take", "counters", "new " + std::to_string(c.kindAfter)};
    EXPECT_EQ(f.recorder.log, expected);
}

INSTANTIATE_TEST_SUITE_P(Draws, BiChanceTest, testing::ValuesIn(kBiCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlayMoveTest, BiDroppedByRedIsChargedToYellowAndRedMovesAgain)
{
    GameFixture f;
    f.game.CurrentKind = PawnKind::Bi;
    f.game.PlayMove(1, 0);
    EXPECT_EQ(f.game.Board.Text(0, 5), "3");
    EXPECT_EQ(f.game.LbCountrouge, "21");
    EXPECT_EQ(f.game.LbCountJaune, "20");
    EXPECT_EQ(f.game.CurrentKind, PawnKind::Red);
}

TEST(PlayMoveTest, WinningMoveAnnouncesAfterTheNextPawnAndKeepsIt)
{
    GameFixture f;
    Fill(f.game.Board, {"0000000", "0000000", "0000000", "0000000", "0000000", "1110222"});
    f.game.CurrentKind = PawnKind::Red;
    f.game.PlayMove(4, 0);
    EXPECT_EQ(f.recorder.log, (Log{"coin08.wav", "drop 4,6", "take", "counters", "new 2", "Applaus.wav",
                                   "box Joueur 1 à gagné", "cleared", "counters"}));
    EXPECT_EQ(f.recorder.pawnsAlive, 0);
    EXPECT_EQ(f.game.CurrentKind, PawnKind::Yellow);
    EXPECT_EQ(f.game.LbCountrouge, "21");
}

TEST(PlayMoveTest, FailedPictureSkipsTheOutcome)
{
    GameFixture f;
    Fill(f.game.Board, {"0000000", "0000000", "0000000", "0000000", "0000000", "1110222"});
    f.game.CurrentKind = PawnKind::Red;
    f.recorder.pictureFails = true;
    f.game.PlayMove(4, 0);
    EXPECT_EQ(f.recorder.log.back(), "new 2");
    EXPECT_EQ(f.game.Board.Text(3, 5), "1");
    EXPECT_EQ(f.game.Winner, 0);
}

TEST(PlayMoveTest, ResetKeepsKindAndPawnInHand)
{
    GameFixture f;
    f.game.CurrentKind = PawnKind::Red;
    f.game.PlayMove(2, 0);
    f.recorder.log.clear();
    f.game.ResetBoard();
    EXPECT_EQ(f.recorder.log, (Log{"cleared", "counters"}));
    EXPECT_EQ(f.recorder.pawnsAlive, 0);
    EXPECT_EQ(f.game.CurrentKind, PawnKind::Yellow);
    EXPECT_EQ(f.game.LbCountrouge, "21");
}

}  // namespace
