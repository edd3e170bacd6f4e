/*
 * Checks how finished games turn into counts, streaks and totals. Games are added to an empty
 * tally, which is then written with FormatTally and reduced to the lines that are not 0. Comparing
 * that whole set means a game counted in the wrong place shows twice, as a line missing and a line
 * too many. Totals, the ceiling on counts and WinnerOf have tests of their own, on values checked
 * directly.
 */
#include "stats/Tally.h"
#include "stats/TallyFormat.h"

#include <QList>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using stats::Colour;
using stats::Computer;
using stats::FinishedGame;
using stats::Mode;
using stats::Network;
using stats::Side;
using stats::TwoPlayers;

// Levels are numbered from 0, and the file writes 1 and 3 as moyen and expert.
constexpr int kMoyen = 1;
constexpr int kExpert = 3;

// The winner is a colour, not "the player": Add compares it with the colour in the seats to tell a
// win from a defeat.
FinishedGame Won(stats::Seats seats, Colour winner, Mode mode = Mode::Win)
{
    return {seats, mode, winner};
}

// No winner stands for a draw.
FinishedGame Drawn(stats::Seats seats, Mode mode = Mode::Win)
{
    return {seats, mode, std::nullopt};
}

// The file's lines whose count is not 0: what a case expects, every other
// count staying at 0.
std::set<std::string> CountedLines(const stats::Tally& tally)
{
    std::set<std::string> lines;
    // The text ends with a line end, so split gives an empty last piece to skip. The space in " 0"
    // matters: without it a count of 10 would be dropped too. The header ends in its version, 1,
    // and has to be left out by name.
    for (const QByteArray& line : stats::FormatTally(tally).split('\n'))
        if (!line.isEmpty() && !line.endsWith(" 0") && !line.startsWith("talvor4-statistiques"))
            lines.insert(line.toStdString());
    return lines;
}

struct CountCase {
    const char* name;
    std::vector<FinishedGame> games;
    // The complete list of counts that are not 0; a line left out is a claim that its count stays
    // at 0.
    std::set<std::string> counted;
};

class TallyCounts : public testing::TestWithParam<CountCase> {};

TEST_P(TallyCounts, GamesGiveTheirCounts)
{
    stats::Tally tally;
    for (const FinishedGame& game : GetParam().games)
        tally.Add(game);
    EXPECT_EQ(CountedLines(tally), GetParam().counted);
    EXPECT_TRUE(tally.Consistent());
    // Each game counts once, however many lines it touches: streak lines are not games.
    EXPECT_EQ(tally.Games(), GetParam().games.size());
}

// The last field tells whether the player was helped, which sends the result to the "aide" lines
// instead of "seul".
const Computer kExpertAsYellow{kExpert, Colour::Yellow, false};
const Computer kExpertAsYellowHelped{kExpert, Colour::Yellow, true};
const Computer kExpertAsRed{kExpert, Colour::Red, false};

// In the streak case the expert streak runs 1, 2, then 0 at the helped win, 1, 2, 3, and 0 at the
// draw. The longest is 3, and the current one has no line because it is 0. The defeat against
// moyen belongs to another level. In the computer and network cases the seat's colour decides: a
// host playing yellow when red wins has lost. Lose mode does not turn the winner round; it only
// moves the count to the "perdre" lines.
INSTANTIATE_TEST_SUITE_P(
    Games, TallyCounts,
    testing::Values(
        CountCase{"TwoPlayersByWinner",
                  {Won(TwoPlayers{}, Colour::Red), Won(TwoPlayers{}, Colour::Yellow),
                   Won(TwoPlayers{}, Colour::Red), Drawn(TwoPlayers{})},
                  {"gagner deux-joueurs victoires-rouges 2", "gagner deux-joueurs victoires-jaunes 1",
                   "gagner deux-joueurs nulles 1"}},
        CountCase{"LoseModeApart",
                  {Won(TwoPlayers{}, Colour::Red, Mode::Lose),
                   Drawn(Network{Side::Joiner, Colour::Red}, Mode::Lose)},
                  {"perdre deux-joueurs victoires-rouges 1", "perdre reseau invite nulles 1"}},
        CountCase{
            "ComputerFromThePlayersSide",
            {Won(kExpertAsYellow, Colour::Yellow), Won(Computer{kMoyen, Colour::Red, false}, Colour::Yellow),
             Drawn(Computer{kMoyen, Colour::Red, false})},
            {"gagner ordinateur expert jaunes seul victoires 1",
             "gagner ordinateur moyen rouges seul defaites 1", "gagner ordinateur moyen rouges seul nulles 1",
             "affilee expert en-cours 1", "affilee expert record 1"}},
        CountCase{"HelpedApartAndNoStreak",
                  {Won(kExpertAsYellowHelped, Colour::Yellow), Won(kExpertAsYellowHelped, Colour::Red)},
                  {"gagner ordinateur expert jaunes aide victoires 1",
                   "gagner ordinateur expert jaunes aide defaites 1"}},
        // Two unaided wins, a helped win that ends the streak, three more across
        // colours and modes, then a draw.
        CountCase{"StreakPerLevelAcrossColoursAndModes",
                  {Won(kExpertAsYellow, Colour::Yellow), Won(kExpertAsYellow, Colour::Yellow),
                   Won(kExpertAsYellowHelped, Colour::Yellow), Won(kExpertAsRed, Colour::Red),
                   Won(kExpertAsYellow, Colour::Yellow, Mode::Lose), Won(kExpertAsRed, Colour::Red),
                   Drawn(kExpertAsRed), Won(Computer{kMoyen, Colour::Red, false}, Colour::Yellow)},
                  {"gagner ordinateur expert jaunes seul victoires 2",
                   "gagner ordinateur expert jaunes aide victoires 1",
                   "gagner ordinateur expert rouges seul victoires 2",
                   "gagner ordinateur expert rouges seul nulles 1",
                   "perdre ordinateur expert jaunes seul victoires 1",
                   "gagner ordinateur moyen rouges seul defaites 1", "affilee expert record 3"}},
        CountCase{"NetworkBySideFromThisEnd",
                  {Won(Network{Side::Host, Colour::Red}, Colour::Red),
                   Won(Network{Side::Host, Colour::Yellow}, Colour::Red),
                   Won(Network{Side::Joiner, Colour::Yellow}, Colour::Yellow)},
                  {"gagner reseau hote victoires 1", "gagner reseau hote defaites 1",
                   "gagner reseau invite victoires 1"}}),
    [](const testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

TEST(TallyTotals, SumEveryLevelColourHelpAndSide)
{
    stats::Tally tally;
    tally.Add(Won(kExpertAsYellow, Colour::Yellow));
    tally.Add(Won(kExpertAsYellowHelped, Colour::Red));
    tally.Add(Drawn(Computer{0, Colour::Red, false}));
    tally.Add(Won(Network{Side::Host, Colour::Red}, Colour::Red));
    tally.Add(Drawn(Network{Side::Joiner, Colour::Red}));
    tally.Add(Won(TwoPlayers{}, Colour::Red, Mode::Lose));

    // Results are wins, defeats, draws. The helped defeat and the draw at level 0 belong to the
    // total just as the unaided win does.
    EXPECT_EQ(tally.ComputerTotal(Mode::Win), (stats::Results{1, 1, 1}));
    EXPECT_EQ(tally.NetworkTotal(Mode::Win), (stats::Results{1, 0, 1}));
    // Three games against the computer and two on the network; the two-player game was played in
    // the other mode.
    EXPECT_EQ(tally.Games(Mode::Win), 5u);
    EXPECT_EQ(tally.Games(Mode::Lose), 1u);
    EXPECT_EQ(tally.Games(), 6u);
}

TEST(TallyTotals, CountsStopAtTheirMost)
{
    stats::Tally tally;
    // Set directly, since no test could add that many games.
    tally.modes[0].twoPlayers = {stats::kMaxCount, stats::kMaxCount, stats::kMaxCount};
    tally.Add(Won(TwoPlayers{}, Colour::Red));
    EXPECT_EQ(tally.In(Mode::Win).twoPlayers.red, stats::kMaxCount);
    // Three times the largest count does not fit in 64 bits, so the sum has to stop at the ceiling
    // as it goes and not be cut down afterwards.
    EXPECT_EQ(tally.Games(), stats::kMaxCount);
}

// The first argument is the side that made four, 1 for red and 2 for yellow, or 0 for neither. In
// Lose mode making four loses, so the other colour wins.
TEST(WinnerOf, TheFourWinsOrLosesByTheMode)
{
    EXPECT_EQ(stats::WinnerOf(1, Mode::Win), Colour::Red);
    EXPECT_EQ(stats::WinnerOf(2, Mode::Win), Colour::Yellow);
    EXPECT_EQ(stats::WinnerOf(1, Mode::Lose), Colour::Yellow);
    EXPECT_EQ(stats::WinnerOf(2, Mode::Lose), Colour::Red);
    EXPECT_EQ(stats::WinnerOf(0, Mode::Win), std::nullopt);
}

}  // namespace
