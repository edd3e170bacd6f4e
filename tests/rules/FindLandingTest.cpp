#include "BoardText.h"
#include "rules/FindLanding.h"

#include <gtest/gtest.h>

namespace {

const BoardRows kEmpty = {"0000000", "0000000", "0000000", "0000000", "0000000", "0000000"};
const BoardRows kNeverWritten = {".......", ".......", ".......", ".......", ".......", "......."};
// Column 3 (1-based 3) holds pawns in rows 4 to 6; column 1 is full; column 5
// holds one pawn in row 1; row 2 holds a pawn in column 4 only.
const BoardRows kPartly = {"1000200", "1002000", "1000000", "1210000", "2120000", "1210000"};
// Pawns stacked at the bottom under bas, then the magnet turned to haut.
const BoardRows kStackedLow = {"0000000", "0000000", "0010000", "0000000", "0000000", "1200000"};

struct LandingCase {
    const char* name;
    const BoardRows* board;
    Magnet magnet;
    int col, row;  // pointer cell
    bool landed;
    int landCol, landRow;  // landing, when landed
};

const LandingCase kCases[] = {
    {"BasEmpty", &kEmpty, Magnet::Bas, 4, 0, true, 4, 6},
    {"HautEmpty", &kEmpty, Magnet::Haut, 2, 7, true, 2, 1},
    {"GaucheEmpty", &kEmpty, Magnet::Gauche, 8, 3, true, 1, 3},
    {"DroitEmpty", &kEmpty, Magnet::Droit, 0, 5, true, 7, 5},
    {"NeverWrittenLikeZero", &kNeverWritten, Magnet::Bas, 7, 0, true, 7, 6},
    {"NeverWrittenHaut", &kNeverWritten, Magnet::Haut, 1, 3, true, 1, 1},
    {"BasOnStack", &kPartly, Magnet::Bas, 3, 0, true, 3, 3},
    {"BasFullColumn", &kPartly, Magnet::Bas, 1, 0, false, 0, 0},
    {"BasTopRowBlocked", &kPartly, Magnet::Bas, 5, 0, false, 0, 0},
    {"GaucheStopsBeforePawn", &kPartly, Magnet::Gauche, 8, 2, true, 5, 2},
    {"DroitStopsBeforePawn", &kStackedLow, Magnet::Droit, 0, 3, true, 2, 3},
    {"DroitBlockedAtEntry", &kPartly, Magnet::Droit, 0, 1, false, 0, 0},
    {"HautBottomBlocked", &kStackedLow, Magnet::Haut, 1, 7, false, 0, 0},
    {"HautBelowLonePawn", &kStackedLow, Magnet::Haut, 3, 7, true, 3, 4},
    {"HautFreeColumn", &kStackedLow, Magnet::Haut, 4, 7, true, 4, 1},
    {"BasColumnZero", &kEmpty, Magnet::Bas, 0, 0, false, 0, 0},
    {"BasColumnEight", &kEmpty, Magnet::Bas, 8, 0, false, 0, 0},
    {"HautColumnMinusOne", &kEmpty, Magnet::Haut, -1, 7, false, 0, 0},
    {"GaucheRowZero", &kEmpty, Magnet::Gauche, 8, 0, false, 0, 0},
    {"DroitRowSeven", &kEmpty, Magnet::Droit, 0, 7, false, 0, 0},
};

class FindLandingTest : public testing::TestWithParam<LandingCase> {};

TEST_P(FindLandingTest, LandsOnLastFreeCellTowardMagnet)
{
    const LandingCase& c = GetParam();
    Plateau board;
    Fill(board, *c.board);
    int col = c.col;
    int row = c.row;
    ASSERT_EQ(FindLanding(board, c.magnet, col, row), c.landed);
    if (c.landed) {
        EXPECT_EQ(col, c.landCol);
        EXPECT_EQ(row, c.landRow);
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, FindLandingTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlateauTest, ReadsOutsideTheBoardAsFree)
{
    Plateau board;
    Fill(board, {"1111111", "1111111", "1111111", "1111111", "1111111", "1111111"});
    for (const auto& [col, row] : {std::pair{7, 0}, {0, 6}, {-1, 2}, {3, -1}, {7, 6}}) {
        EXPECT_EQ(board.Text(col, row), "");
        EXPECT_FALSE(board.IsOccupied(col, row));
    }
    EXPECT_TRUE(board.IsFull());
}

TEST(PlateauTest, OnlyExactPawnCodesOccupy)
{
    Plateau board;
    const std::pair<const char*, bool> cases[] = {{"", false}, {"0", false},  {"1", true}, {"2", true},
                                                  {"3", true}, {" 1", false}, {"4", false}};
    for (const auto& [text, occupied] : cases) {
        board.SetText(2, 2, text);
        EXPECT_EQ(board.IsOccupied(2, 2), occupied) << '"' << text << '"';
    }
}

}  // namespace
