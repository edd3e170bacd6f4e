#include "engine/Opponent.h"
#include "engine/Position.h"
#include "engine/Search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <thread>

namespace {

using namespace engine;

// Six rows of seven cells, top row first: '.' free, 1 red, 2 yellow, 3 bi.
using Rows = std::array<const char*, Setup::kRows>;

Setup SetupOf(const Rows& rows, Magnet magnet, int kindDue)
{
    Setup setup;
    int red = 0;
    int yellow = 0;
    for (int row = 0; row < Setup::kRows; ++row) {
        for (int col = 0; col < Setup::kColumns; ++col) {
            const char c = rows[row][col];
            setup.cells[col][row] = c == '.' ? 0 : c - '0';
            red += c == '1';
            yellow += c == '2' || c == '3';
        }
    }
    setup.magnet = magnet;
    setup.redSupply = 21 - red;
    setup.yellowSupply = 21 - yellow;
    setup.kindDue = setup.side = kindDue;
    return setup;
}

// About what Expert searches in its second here. Bounded by nodes instead of
// time, every choice is the same on any machine, loaded or not.
constexpr std::uint64_t kTestNodes = 3'000'000;

bool HasLanding(const Setup& setup, int line)
{
    const Geometry& g = Geometry::For(setup.magnet);
    return line >= 1 && line <= g.lines && (Landings(g, FromSetup(setup)) & g.LineMask(line - 1)) != 0;
}

struct TacticCase {
    const char* name;
    Rows rows;
    Magnet magnet;
    int kindDue;
    bool loseMode;
    int line;  // the only good move; 0: anything but line 1
    bool biOption = false;
    int side = 0;  // who drops a bi pawn
};

const TacticCase kTactics[] = {
    {"TakesTheWin",
     {".......", ".......", ".......", ".......", "2.2....", "2111..."},
     Magnet::Bas,
     1,
     false,
     5},
    {"BlocksTheFour",
     {".......", ".......", ".......", "1......", "12.....", "122...."},
     Magnet::Bas,
     2,
     false,
     1},
    {"WinsAlongARowUnderTheLeftMagnet",
     {"111....", "22.....", "2......", ".......", ".......", "......."},
     Magnet::Gauche,
     1,
     false,
     1},
    {"BlocksUnderTheTopMagnet",
     {"..2....", "..1....", "..1....", "..1....", ".......", "......."},
     Magnet::Haut,
     2,
     false,
     3},
    {"AvoidsItsOwnFourInTheLoseMode",
     {".......", ".......", ".......", "1......", "1......", "1.22..."},
     Magnet::Bas,
     1,
     true,
     0},
    {"YellowsBiPawnCompletesYellowsFour",
     {".......", ".......", ".......", "......2", "1.....2", "11....2"},
     Magnet::Bas,
     3,
     false,
     7,
     true,
     2},
    // The bi pawn would complete red's column too, which hands red the game.
    {"BiPawnCompletesTheMoversFourNotTheOthers",
     {".......", ".......", ".......", "1.....2", "1.....2", "1.....2"},
     Magnet::Bas,
     3,
     false,
     7,
     true,
     2},
};

class TacticTest : public testing::TestWithParam<TacticCase> {};

TEST_P(TacticTest, EveryLevelAboveTheFirstSeesIt)
{
    const TacticCase& c = GetParam();
    engine::Setup setup = SetupOf(c.rows, c.magnet, c.kindDue);
    setup.loseMode = c.loseMode;
    setup.biOption = c.biOption;
    if (c.side != 0) {
        setup.side = c.side;
    }
    Opponent opponent;
    opponent.SetNodeBudget(kTestNodes);
    for (const Level level : {Level::Moyen, Level::Fort, Level::Expert}) {
        for (std::uint64_t seed = 1; seed <= (level == Level::Expert ? 1 : 3); ++seed) {
            const Choice choice = opponent.Choose(setup, level, seed, {});
            EXPECT_TRUE(HasLanding(setup, choice.line));
            if (c.line != 0) {
                EXPECT_EQ(choice.line, c.line) << "level " << static_cast<int>(level);
            } else {
                EXPECT_NE(choice.line, 1) << "level " << static_cast<int>(level);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, TacticTest, testing::ValuesIn(kTactics),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OpponentTest, ExpertProvesALatePositionAndTheSeedRepeatsAChoice)
{
    const engine::Setup setup =
        SetupOf({"..1.2..", "..2.1..", "..1.2..", "2121112", "1212221", "2112122"}, Magnet::Bas, 1);
    Opponent opponent;
    opponent.SetNodeBudget(kTestNodes);
    const Choice expert = opponent.Choose(setup, Level::Expert, 0, {});
    EXPECT_TRUE(expert.proven);
    EXPECT_TRUE(HasLanding(setup, expert.line));
    for (const Level level : {Level::Debutant, Level::Moyen, Level::Fort}) {
        const Choice first = opponent.Choose(setup, level, 42, {});
        const Choice again = opponent.Choose(setup, level, 42, {});
        EXPECT_EQ(first.line, again.line);
        EXPECT_EQ(first.score, again.score);
        EXPECT_LE(first.score, expert.score) << "no level finds better than the exact value";
    }
}

// Positions where the moves are worth different exact values: in a lost one
// Expert plays a move that puts the loss off the longest, in one won by the
// last pawn a move that keeps the win, which its weak solve already proved.
struct ExactCase {
    const char* name;
    const char* moves;
    bool loseMode;
};

const ExactCase kExact[] = {
    {"FourPointsApart", "5434233163135446143664", false},
    {"ThreePointsApart", "57243773774116423", false},
    {"APointApart", "1751266515541215335271", false},
    {"LoseModeTwoPointsApart", "6727215252471442131", true},
    {"LoseModeThreePointsApart", "32671136642113563731172", true},
    {"WonByTheLastPawnInTheMiddle", "3445555325741641143711133", false},
    {"WonByTheLastPawnEarly", "712575312251166621", false},
};

class ExactTest : public testing::TestWithParam<ExactCase> {};

TEST_P(ExactTest, ExpertPlaysAMoveWorthTheExactValue)
{
    const ExactCase& c = GetParam();
    const Geometry& g = Geometry::For(Magnet::Bas);
    const std::optional<Position> p = Replay(g, c.moves);
    ASSERT_TRUE(p);
    TranspositionTable table(20);
    Search search(table, Rules{&g, c.loseMode, false}, *p);
    std::map<int, int> values;  // line -> exact value
    for (Bits rest = Landings(g, *p); rest != 0; rest &= rest - 1) {
        values[g.LineOfBit(std::countr_zero(rest)) + 1] =
            search.MoveValue(*p, rest & -rest, Search::kExactDepth);
    }
    const auto [worst, best] = std::minmax_element(
        values.begin(), values.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    ASSERT_LT(worst->second, best->second) << "some moves are worth less";

    engine::Setup setup = ToSetup(g, *p);
    setup.loseMode = c.loseMode;
    Opponent opponent;
    opponent.SetNodeBudget(kTestNodes);
    const Choice choice = opponent.Choose(setup, Level::Expert, 1, {});
    ASSERT_TRUE(values.contains(choice.line));
    EXPECT_EQ(values[choice.line], best->second) << "line " << choice.line;
    EXPECT_TRUE(choice.proven);
    EXPECT_EQ(choice.score * Search::kPoint, best->second);
}

INSTANTIATE_TEST_SUITE_P(Positions, ExactTest, testing::ValuesIn(kExact),
                         [](const auto& info) { return std::string(info.param.name); });

// Red wins here: a weak solve proves it within Expert's budget, the exact
// value (red's win by its 20th pawn) takes some nine million nodes more.
TEST(OpponentTest, AWinProvenWithoutItsExactValueIsProvenByItsSign)
{
    const Geometry& g = Geometry::For(Magnet::Bas);
    const std::optional<Position> p = Replay(g, "47565112");
    ASSERT_TRUE(p);
    Opponent opponent;
    opponent.SetNodeBudget(4'000'000);
    const Choice choice = opponent.Choose(ToSetup(g, *p), Level::Expert, 1, {});
    EXPECT_TRUE(choice.proven);
    EXPECT_GE(choice.score, 1);
    ASSERT_TRUE(HasLanding(ToSetup(g, *p), choice.line));

    Position child = *p;
    Play(child, Landings(g, *p) & g.LineMask(choice.line - 1));
    TranspositionTable table(20);
    Search search(table, Rules{&g, false, false}, child);
    int sign = 0;
    int bit = -1;
    ASSERT_TRUE(search.Solve(child, true, sign, bit));
    EXPECT_EQ(sign, -1) << "line " << choice.line << " keeps the win";
}

TEST(OpponentTest, NoLandingGivesNoMove)
{
    engine::Setup setup =
        SetupOf({"1212121", "2121212", "1212121", "1212121", "2121212", "1212121"}, Magnet::Bas, 1);
    setup.cells[3][5] = 0;  // a hole left by another magnet: never filled from the top
    Opponent opponent;
    EXPECT_EQ(opponent.Choose(setup, Level::Expert, 0, {}).line, 0);
}

TEST(OpponentTest, StopBeforeOrDuringStillGivesALegalMove)
{
    const engine::Setup empty =
        SetupOf({".......", ".......", ".......", ".......", ".......", "......."}, Magnet::Bas, 1);
    Opponent opponent;
    std::stop_source before;
    before.request_stop();
    for (const Level level : {Level::Debutant, Level::Moyen, Level::Fort, Level::Expert}) {
        EXPECT_TRUE(HasLanding(empty, opponent.Choose(empty, level, 1, before.get_token()).line));
    }

    // The lose mode, which no book answers and no budget ends here: the search
    // runs until stopped, however late the stop comes.
    engine::Setup lose = empty;
    lose.loseMode = true;
    opponent.SetNodeBudget(std::numeric_limits<std::uint64_t>::max());
    std::stop_source during;
    std::jthread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        during.request_stop();
    });
    const Choice choice = opponent.Choose(lose, Level::Expert, 1, during.get_token());
    EXPECT_TRUE(during.stop_requested()) << "the search waited for the stop";
    EXPECT_TRUE(HasLanding(lose, choice.line));
    EXPECT_FALSE(choice.proven);
}

}  // namespace
