#include "BoardText.h"
#include "rules/LineScan.h"

#include <gtest/gtest.h>

#include <set>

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
    const char* red = "21";
    const char* yellow = "21";
};

const OutcomeCase kCases[] = {
    {"NeverWrittenBoard", {".......", ".......", ".......", ".......", ".......", "......."}, 0, {}, true},
    {"RedColumnFour", {"0000000", "0000000", "1000000", "1000000", "1000000", "1000000"}, 1, kRedWins},
    {"BiCompletesRedRow", {"0000000", "0000000", "0000000", "0000000", "0000000", "0131100"}, 1, kRedWins},
    {"TwoBiMakeNoFour", {"0000000", "0000000", "0000000", "0000000", "0000000", "0331120"}, 0, {}},
    {"BothBiFoursYellowRecorded", {"0000000", "0000000", "0000000", "0000000", "0000000", "2223111"}, 2, kYellowWins},
    {"LaterRowBeatsColumn", {"1000000", "1000000", "1000000", "1000000", "0000000", "2222000"}, 2, kYellowWins},
    {"RedRowAfterYellowColumn", {"2000000", "2000000", "2000000", "2000000", "0000000", "1111000"}, 1, kRedWins},
    {"WarningOncePerLine", {"0000000", "0000000", "0000000", "0000000", "0000000", "1110000"}, 0, {kWarning}, true},
    {"WarningTwiceForTwoLines",
     {"0000000", "0000000", "1000000", "1000000", "1000000", "0000222"}, 0, {kWarning, kWarning}, true},
    {"WarningOff", {"0000000", "0000000", "1000000", "1000000", "1000000", "0000222"}, 0, {}, false},
    {"WarningBeforeAnnouncement",
     {"0000000", "0000000", "0000000", "0000000", "0000000", "0111120"}, 1,
     {kWarning, "Applaus.wav", "box Joueur 1 à gagné", "cleared", "counters"}, true},
    {"BiBesideFreeCellWarns", {"0000000", "0000000", "0000000", "0000000", "0000000", "3022000"}, 0, {kWarning}, true},
    {"SecondBiIsNotAFreeCell", {"0000000", "0000000", "0000000", "0000000", "0000000", "0003322"}, 0, {}, true},
    {"CountersEmptyDraw", {"0000000", "0000000", "0000000", "0000000", "0000000", "1200000"}, 0, kDraw, false, "0", "0"},
    {"FourAndEmptySuppliesAnnouncedOnce",
     {"0000000", "0000000", "0000000", "0000000", "0000000", "1111222"}, 1, kRedWins, false, "0", "0"},
    {"FullBoardIsADraw", kFullNoFour, 0, kDraw, false, "1", "-1"},
    {"FullBoardEmptySuppliesDrawOnce", kFullNoFour, 0, kDraw, false, "0", "0"},
};

class OutcomeTest : public testing::TestWithParam<OutcomeCase> {};

TEST_P(OutcomeTest, AnnouncesWhatTheBoardHolds)
{
    const OutcomeCase& c = GetParam();
    GameFixture f;
    Fill(f.game.Board, c.board);
    f.game.Signal3pionsaligns = c.warning;
    f.game.LbCountrouge = c.red;
    f.game.LbCountJaune = c.yellow;

    f.game.CheckEndOfGame();

    EXPECT_EQ(f.game.Winner, c.winner);
    EXPECT_EQ(f.recorder.log, c.log);
}

INSTANTIATE_TEST_SUITE_P(Boards, OutcomeTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OutcomeTest, LoseModeWording)
{
    GameFixture f;
    Fill(f.game.Board, {"0000000", "0000000", "0000000", "0000000", "0000000", "0002222"});
    f.game.Mode1 = false;
    f.game.CheckEndOfGame();
    ASSERT_GE(f.recorder.log.size(), 2u);
    EXPECT_EQ(f.recorder.log[1], "box Joueur 2 à perdu");
}

TEST(OutcomeTest, AnnouncementEmptiesBoardAndRefillsSupplies)
{
    GameFixture f;
    Fill(f.game.Board, {"0000000", "0000000", "1000000", "1000000", "1000000", "1000000"});
    f.game.Board.SetPawn(0, 5, f.recorder.TakeCurrentPion());
    f.game.LbCountrouge = "17";
    f.game.LbCountJaune = "18";
    f.game.CurrentKind = PawnKind::Yellow;

    f.game.CheckEndOfGame();

    EXPECT_EQ(f.recorder.pawnsAlive, 0);
    for (int col = 0; col < Plateau::kColumns; ++col) {
        for (int row = 0; row < Plateau::kRows; ++row) {
            EXPECT_EQ(f.game.Board.Text(col, row), "0");
        }
    }
    EXPECT_EQ(f.game.LbCountrouge, "21");
    EXPECT_EQ(f.game.LbCountJaune, "21");
    EXPECT_EQ(f.game.CurrentKind, PawnKind::Yellow);
    EXPECT_EQ(f.game.Winner, 1);
}

TEST(LineTableTest, CoversEveryLineOfFourOrMoreOnce)
{
    std::set<std::pair<int, int>> cellsSeen;
    int cellsInLines = 0;
    for (const BoardLine& line : kBoardLines) {
        ASSERT_EQ(line.columns.size(), line.rows.size());
        ASSERT_GE(line.columns.size(), 4u);
        for (std::size_t i = 0; i < line.columns.size(); ++i) {
            cellsSeen.insert({line.columns[i] - '0', line.rows[i] - '0'});
            ++cellsInLines;
        }
    }
    EXPECT_EQ(cellsSeen.size(), 42u);
    // 7 columns of 6, 6 rows of 7, 12 diagonals of 4 to 6 cells.
    EXPECT_EQ(cellsInLines, 7 * 6 + 6 * 7 + 2 * (4 + 5 + 6 + 6 + 5 + 4));
}

}  // namespace
