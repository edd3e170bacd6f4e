#include "BoardText.h"
#include "rules/LineScan.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using Log = std::vector<std::string>;

const Log kRedWins = {"Applaus.wav", "box Joueur 1 à gagné", "cleared", "counters"};
const Log kYellowWins = {"Applaus.wav", "box Joueur 2 à gagné", "cleared", "counters"};
const Log kDraw = {"cri.wav", "box Partie nulle", "cleared", "counters"};
const std::string kWarning = "munderattk.wav (wait)";

// Full, with no four anywhere.
const BoardRows kFullNoFour = {"2121221", "1122212", "2212221", "1112111", "2111212", "2121212"};

struct OutcomeCase {
    const char* name;
    BoardRows board;
    int winner;
    Log log;
    bool warning = false;
    int red = 21;
    int yellow = 21;
};

const OutcomeCase kCases[] = {
    {"NeverWrittenBoard", {".......", ".......", ".......", ".......", ".......", "......."}, 0, {}, true},
    {"RedColumnFour", {"0000000", "0000000", "1000000", "1000000", "1000000", "1000000"}, 1, kRedWins},
    {"BiCompletesRedRow", {"0000000", "0000000", "0000000", "0000000", "0000000", "0131100"}, 1, kRedWins},
    {"TwoBiMakeNoFour", {"0000000", "0000000", "0000000", "0000000", "0000000", "0331120"}, 0, {}},
    {"BothBiFoursYellowRecorded",
     {"0000000", "0000000", "0000000", "0000000", "0000000", "2223111"},
     2,
     kYellowWins},
    {"LaterRowBeatsColumn",
     {"1000000", "1000000", "1000000", "1000000", "0000000", "2222000"},
     2,
     kYellowWins},
    {"RedRowAfterYellowColumn",
     {"2000000", "2000000", "2000000", "2000000", "0000000", "1111000"},
     1,
     kRedWins},
    {"WarningOncePerLine",
     {"0000000", "0000000", "0000000", "0000000", "0000000", "1110000"},
     0,
     {kWarning},
     true},
    {"WarningTwiceForTwoLines",
     {"0000000", "0000000", "1000000", "1000000", "1000000", "0000222"},
     0,
     {kWarning, kWarning},
     true},
    {"WarningOff", {"0000000", "0000000", "1000000", "1000000", "1000000", "0000222"}, 0, {}, false},
    {"WarningBeforeAnnouncement",
     {"0000000", "0000000", "0000000", "0000000", "0000000", "0111120"},
     1,
     {kWarning, "Applaus.wav", "box Joueur 1 à gagné", "cleared", "counters"},
     true},
    {"BiBesideFreeCellWarns",
     {"0000000", "0000000", "0000000", "0000000", "0000000", "3022000"},
     0,
     {kWarning},
     true},
    {"SecondBiIsNotAFreeCell",
     {"0000000", "0000000", "0000000", "0000000", "0000000", "0003322"},
     0,
     {},
     true},
    {"CountersEmptyDraw",
     {"0000000", "0000000", "0000000", "0000000", "0000000", "1200000"},
     0,
     kDraw,
     false,
     0,
     0},
    {"FourAndEmptySuppliesAnnouncedOnce",
     {"0000000", "0000000", "0000000", "0000000", "0000000", "1111222"},
     1,
     kRedWins,
     false,
     0,
     0},
    {"FullBoardIsADraw", kFullNoFour, 0, kDraw, false, 1, -1},
    {"FullBoardEmptySuppliesDrawOnce", kFullNoFour, 0, kDraw, false, 0, 0},
};

class OutcomeTest : public testing::TestWithParam<OutcomeCase> {};

TEST_P(OutcomeTest, AnnouncesWhatTheBoardHolds)
{
    const OutcomeCase& c = GetParam();
    GameFixture f;
    GameState start = StateWithBoard(c.board);
    start.Signal3pionsaligns = c.warning;
    start.LbCountrouge = c.red;
    start.LbCountJaune = c.yellow;
    f.Start(start);

    f.game.CheckEndOfGame();

    EXPECT_EQ(f.game.Winner(), c.winner);
    EXPECT_EQ(f.recorder.log, c.log);
}

INSTANTIATE_TEST_SUITE_P(Boards, OutcomeTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OutcomeTest, LoseModeWording)
{
    GameFixture f;
    GameState start = StateWithBoard({"0000000", "0000000", "0000000", "0000000", "0000000", "0002222"});
    start.Mode1 = false;
    f.Start(start);
    f.game.CheckEndOfGame();
    ASSERT_GE(f.recorder.log.size(), 2u);
    EXPECT_EQ(f.recorder.log[1], "box Joueur 2 à perdu");
}

TEST(OutcomeTest, AnnouncementEmptiesBoardAndRefillsSupplies)
{
    GameFixture f;
    GameState start = StateWithBoard({"0000000", "0000000", "1000000", "1000000", "1000000", "1000000"});
    start.LbCountrouge = 17;
    start.LbCountJaune = 18;
    start.CurrentKind = PawnKind::Yellow;
    f.Start(start);
    f.game.LinkPawn(0, 5, f.recorder.TakeCurrentPion());

    f.game.CheckEndOfGame();

    EXPECT_EQ(f.recorder.pawnsAlive, 0);
    for (int col = 0; col < Plateau::kColumns; ++col) {
        for (int row = 0; row < Plateau::kRows; ++row) {
            EXPECT_EQ(f.game.State().Board.Text(col, row), "0");
        }
    }
    EXPECT_EQ(f.game.State().LbCountrouge, 21);
    EXPECT_EQ(f.game.State().LbCountJaune, 21);
    EXPECT_EQ(f.game.State().CurrentKind, PawnKind::Yellow);
    EXPECT_EQ(f.game.Winner(), 1);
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
