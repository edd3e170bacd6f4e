#include "BoardText.h"
#include "rules/LineScan.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using Log = std::vector<std::string>;

const Outcome kRedWins = Outcome::FourOf(PawnKind::Red, true);
const Outcome kYellowWins = Outcome::FourOf(PawnKind::Yellow, true);
const Outcome kDraw = Outcome::Draw();
const std::string kWarning = "munderattk.wav (wait)";

// Full, with no four anywhere.
const BoardRows kFullNoFour = {"2121221", "1122212", "2212221", "1112111", "2111212", "2121212"};

// The outcome, and the cues played on the way: the warnings, then the outcome's.
struct OutcomeCase {
    const char* name;
    BoardRows board;
    Outcome outcome;
    Log log;
    bool warning = false;
    int red = 21;
    int yellow = 21;
};

const OutcomeCase kCases[] = {
    {"NeverWrittenBoard", {".......", ".......", ".......", ".......", ".......", "......."}, {}, {}, true},
    {"RedColumnFour",
     {"0000000", "0000000", "1000000", "1000000", "1000000", "1000000"},
     kRedWins,
     {"Applaus.wav"}},
    {"BiCompletesRedRow",
     {"0000000", "0000000", "0000000", "0000000", "0000000", "0131100"},
     kRedWins,
     {"Applaus.wav"}},
    {"TwoBiMakeNoFour", {"0000000", "0000000", "0000000", "0000000", "0000000", "0331120"}, {}, {}},
    {"BothBiFoursYellowRecorded",
     {"0000000", "0000000", "0000000", "0000000", "0000000", "2223111"},
     kYellowWins,
     {"Applaus.wav"}},
    {"LaterRowBeatsColumn",
     {"1000000", "1000000", "1000000", "1000000", "0000000", "2222000"},
     kYellowWins,
     {"Applaus.wav"}},
    {"RedRowAfterYellowColumn",
     {"2000000", "2000000", "2000000", "2000000", "0000000", "1111000"},
     kRedWins,
     {"Applaus.wav"}},
    {"WarningOncePerLine",
     {"0000000", "0000000", "0000000", "0000000", "0000000", "1110000"},
     {},
     {kWarning},
     true},
    {"WarningTwiceForTwoLines",
     {"0000000", "0000000", "1000000", "1000000", "1000000", "0000222"},
     {},
     {kWarning, kWarning},
     true},
    {"WarningOff", {"0000000", "0000000", "1000000", "1000000", "1000000", "0000222"}, {}, {}, false},
    {"WarningBeforeAnnouncement",
     {"0000000", "0000000", "0000000", "0000000", "0000000", "0111120"},
     kRedWins,
     {kWarning, "Applaus.wav"},
     true},
    {"BiBesideFreeCellWarns",
     {"0000000", "0000000", "0000000", "0000000", "0000000", "3022000"},
     {},
     {kWarning},
     true},
    {"SecondBiIsNotAFreeCell",
     {"0000000", "0000000", "0000000", "0000000", "0000000", "0003322"},
     {},
     {},
     true},
    {"CountersEmptyDraw",
     {"0000000", "0000000", "0000000", "0000000", "0000000", "1200000"},
     kDraw,
     {"cri.wav"},
     false,
     0,
     0},
    {"FourAndEmptySuppliesAnnouncedOnce",
     {"0000000", "0000000", "0000000", "0000000", "0000000", "1111222"},
     kRedWins,
     {"Applaus.wav"},
     false,
     0,
     0},
    {"FullBoardIsADraw", kFullNoFour, kDraw, {"cri.wav"}, false, 1, -1},
    {"FullBoardEmptySuppliesDrawOnce", kFullNoFour, kDraw, {"cri.wav"}, false, 0, 0},
};

class OutcomeTest : public testing::TestWithParam<OutcomeCase> {};

TEST_P(OutcomeTest, FindsWhatTheBoardHoldsAndLeavesIt)
{
    const OutcomeCase& c = GetParam();
    GameFixture f;
    GameState start = StateWithBoard(c.board);
    start.Signal3pionsaligns = c.warning;
    start.LbCountrouge = c.red;
    start.LbCountJaune = c.yellow;
    f.Start(start);

    EXPECT_EQ(f.game.CheckEndOfGame(), c.outcome);
    EXPECT_EQ(f.game.Winner(), c.outcome.aligned);
    EXPECT_EQ(f.recorder.log, c.log);
    EXPECT_EQ(f.game.State(), start);
}

INSTANTIATE_TEST_SUITE_P(Boards, OutcomeTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OutcomeTest, WinnerFollowsTheMode)
{
    struct Case {
        int aligned;
        bool foursWin;
        int winner;
    };
    for (const Case c :
         {Case{PawnKind::Red, true, PawnKind::Red}, Case{PawnKind::Yellow, true, PawnKind::Yellow},
          Case{PawnKind::Red, false, PawnKind::Yellow}, Case{PawnKind::Yellow, false, PawnKind::Red}}) {
        EXPECT_EQ(Outcome::FourOf(c.aligned, c.foursWin).Winner(), c.winner) << c.aligned << c.foursWin;
    }
    EXPECT_EQ(Outcome::Draw().Winner(), PawnKind::None);
    EXPECT_FALSE(Outcome().Over());
}

TEST(OutcomeTest, LoseModeFourIsFoundAsLosing)
{
    GameFixture f;
    GameState start = StateWithBoard({"0000000", "0000000", "0000000", "0000000", "0000000", "0002222"});
    start.Mode1 = false;
    f.Start(start);
    EXPECT_EQ(f.game.CheckEndOfGame(), Outcome::FourOf(PawnKind::Yellow, false));
}

TEST(OutcomeTest, BoardStaysUntilTheResetThatStartsTheNextGame)
{
    GameFixture f;
    GameState start = StateWithBoard({"0000000", "0000000", "1000000", "1000000", "1000000", "1000000"});
    start.LbCountrouge = 17;
    start.LbCountJaune = 18;
    start.CurrentKind = PawnKind::Yellow;
    f.Start(start);
    f.game.LinkPawn(0, 5, f.recorder.TakeCurrentPion());

    ASSERT_TRUE(f.game.CheckEndOfGame().Over());
    EXPECT_EQ(f.recorder.pawnsAlive, 1);
    f.game.ResetBoard();

    EXPECT_EQ(f.recorder.pawnsAlive, 0);
    for (int col = 0; col < Plateau::kColumns; ++col) {
        for (int row = 0; row < Plateau::kRows; ++row) {
            EXPECT_EQ(f.game.State().Board.Text(col, row), "0");
        }
    }
    EXPECT_EQ(f.game.State().LbCountrouge, 21);
    EXPECT_EQ(f.game.State().LbCountJaune, 21);
    EXPECT_EQ(f.game.State().CurrentKind, PawnKind::Yellow);
}

// Each line as its cells, 0-based (column, row), in scan order.
std::vector<std::pair<int, int>> Cells(const BoardLine& line)
{
    std::vector<std::pair<int, int>> cells;
    for (std::size_t i = 0; i < line.columns.size(); ++i) {
        cells.emplace_back(line.columns[i] - '0', line.rows[i] - '0');
    }
    return cells;
}

// The line from (col, row) by (dc, dr) while it stays on the board.
std::vector<std::pair<int, int>> Walk(int col, int row, int dc, int dr)
{
    std::vector<std::pair<int, int>> cells;
    for (; Plateau::Contains(col, row); col += dc, row += dr) {
        cells.emplace_back(col, row);
    }
    return cells;
}

TEST(LineTableTest, HoldsTheTwentyFiveLinesInScanOrder)
{
    // Columns top down, rows left to right, falling diagonals from the top
    // right corner's short one to the bottom left's, then rising diagonals
    // from the top left's short one to the bottom right's.
    std::vector<std::vector<std::pair<int, int>>> expected;
    for (int col = 0; col < Plateau::kColumns; ++col) {
        expected.push_back(Walk(col, 0, 0, +1));
    }
    for (int row = 0; row < Plateau::kRows; ++row) {
        expected.push_back(Walk(0, row, +1, 0));
    }
    for (const auto& [col, row] : {std::pair{3, 0}, {2, 0}, {1, 0}, {0, 0}, {0, 1}, {0, 2}}) {
        expected.push_back(Walk(col, row, +1, +1));
    }
    for (const auto& [col, row] : {std::pair{0, 3}, {0, 4}, {0, 5}, {1, 5}, {2, 5}, {3, 5}}) {
        expected.push_back(Walk(col, row, +1, -1));
    }

    ASSERT_EQ(kBoardLines.size(), expected.size());
    for (std::size_t i = 0; i < kBoardLines.size(); ++i) {
        EXPECT_EQ(kBoardLines[i].columns.size(), kBoardLines[i].rows.size()) << "line " << i;
        EXPECT_EQ(Cells(kBoardLines[i]), expected[i]) << "line " << i;
    }
}

}  // namespace
