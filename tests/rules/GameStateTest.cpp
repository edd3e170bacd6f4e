#include "BoardText.h"

#include <gtest/gtest.h>

namespace {

using Log = std::vector<std::string>;

struct CountdownCase {
    const char* name;
    int ticks;
    int valueAfter;
    std::vector<int> strikes;  // 1-based ticks that struck
};

const CountdownCase kCountdownCases[] = {
    {"FirstTickCounts", 1, 20, {}},
    {"TwentyOneTicksReachZero", 21, 0, {}},
    {"TickAtZeroStrikesAndCounts", 22, 20, {22}},
    {"NextStrikeTwentyOneTicksLater", 43, 20, {22, 43}},
};

class CountdownTest : public testing::TestWithParam<CountdownCase> {};

TEST_P(CountdownTest, StrikesOnTheTickThatFindsZero)
{
    const CountdownCase& c = GetParam();
    Countdown countdown;
    EXPECT_EQ(countdown.Value(), Countdown::kStart);
    std::vector<int> strikes;
    for (int tick = 1; tick <= c.ticks; ++tick) {
        if (countdown.Tick() == Countdown::TickResult::Strike) {
            strikes.push_back(tick);
        }
    }
    EXPECT_EQ(countdown.Value(), c.valueAfter);
    EXPECT_EQ(strikes, c.strikes);
}

INSTANTIATE_TEST_SUITE_P(Ticks, CountdownTest, testing::ValuesIn(kCountdownCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GameStateTest, RestoreTakesTheGameBackToACopy)
{
    GameFixture f;
    f.game.SetAjouterpionbi(true);
    f.game.SetTornade(true);
    f.game.SetActiveMagnet(Magnet::Droit);
    f.game.TickTornado();
    f.game.PlayMove(0, 2);
    const GameState saved = f.game.State();

    // Moves, a changed option and more ticks make another state...
    f.game.PlayMove(0, 2);
    f.game.PlayMove(0, 3);
    f.game.SetMode1(false);
    f.game.SetActiveMagnet(Magnet::Haut);
    f.game.TickTornado();
    ASSERT_NE(f.game.State(), saved);
    EXPECT_NE(f.game.Pawn(5, 1), nullptr);

    // ...and restoring the copy brings back every part of it, without the
    // pictures of the pawns played since.
    f.recorder.log.clear();
    f.game.Restore(saved);
    EXPECT_EQ(f.game.State(), saved);
    EXPECT_EQ(f.recorder.log, (Log{"cleared", "counters"}));
    EXPECT_EQ(f.recorder.pawnsAlive, 0);

    f.game.PlayMove(0, 2);
    EXPECT_EQ(f.game.State().Board.Text(5, 1), "2");
    EXPECT_EQ(f.game.State().LbCountJaune, 20);
}

}  // namespace
