// Late positions solved twice: by the engine, and by a plain search written
// here on its own that walks every game to its end, move by move, with the
// bi pawn's chance as an expectation or working against one colour.
#include "engine/Search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

using namespace engine;

constexpr int kCols = 7;
constexpr int kRows = 6;

struct Plain {
    int cells[kCols][kRows] = {};
    Magnet magnet = Magnet::Bas;
    bool lose = false;
    bool biOption = false;
    int red = 21;
    int yellow = 21;
    int kind = 1;
    int side = 1;
};

bool Vertical(Magnet magnet)
{
    return magnet == Magnet::Bas || magnet == Magnet::Haut;
}

// Enters opposite the magnet and stops before the first pawn met.
bool Landing(const Plain& b, int line, int& col, int& row)
{
    const int length = Vertical(b.magnet) ? kRows : kCols;
    const bool fromLow = b.magnet == Magnet::Bas || b.magnet == Magnet::Droit;
    const auto at = [&](int i) -> int { return Vertical(b.magnet) ? b.cells[line][i] : b.cells[i][line]; };
    int i = fromLow ? 0 : length - 1;
    const int step = fromLow ? 1 : -1;
    int last = -1;
    for (; i >= 0 && i < length && at(i) == 0; i += step) {
        last = i;
    }
    if (last < 0) {
        return false;
    }
    col = Vertical(b.magnet) ? line : last;
    row = Vertical(b.magnet) ? last : line;
    return true;
}

// 0 or the colour of the last line (columns, rows, falling and rising
// diagonals) holding a four; in one line yellow counts last.
int Winner(const Plain& b)
{
    int winner = 0;
    const auto line = [&](int col, int row, int dc, int dr) {
        int found = 0;
        for (; col + 3 * dc >= 0 && col + 3 * dc < kCols && row + 3 * dr >= 0 && row + 3 * dr < kRows;
             col += dc, row += dr) {
            for (const int colour : {1, 2}) {
                int own = 0;
                int bi = 0;
                for (int k = 0; k < 4; ++k) {
                    const int cell = b.cells[col + k * dc][row + k * dr];
                    own += cell == colour;
                    bi += cell == 3;
                }
                if (own + bi == 4 && bi <= 1) {
                    found = std::max(found, colour);
                }
            }
        }
        if (found != 0) {
            winner = found;
        }
    };
    for (int col = 0; col < kCols; ++col)
        line(col, 0, 0, 1);
    for (int row = 0; row < kRows; ++row)
        line(0, row, 1, 0);
    for (int start = 3; start >= -2; --start)
        line(std::max(start, 0), std::max(-start, 0), 1, 1);
    for (int end = 3; end <= 8; ++end)
        line(std::max(end - 5, 0), std::min(end, 5), 1, -1);
    return winner;
}

int Stones(const Plain& b)
{
    int stones = 0;
    for (const auto& column : b.cells) {
        stones += static_cast<int>(
            std::count_if(std::begin(column), std::end(column), [](int c) { return c != 0; }));
    }
    return stones;
}

// Plays the pawn due at (col, row): 0 when the game goes on, else its outcome
// for the mover in points (the draw as a tiny value, told apart from going on).
double Drop(const Plain& b, int col, int row, Plain& next, bool& over)
{
    next = b;
    next.cells[col][row] = b.kind;
    if (b.kind == 1) {
        --next.red;
        next.kind = next.side = 2;
    } else {
        --next.yellow;
        next.kind = next.side = 1;
    }
    const int stones = Stones(next);
    over = true;
    if (const int w = Winner(next); w != 0) {
        const int value = (44 - stones) / 2;  // whole points, as the engine counts them
        return (w == b.side) != b.lose ? value : -value;
    }
    if ((next.red == 0 && next.yellow == 0) || stones == kCols * kRows) {
        return 0;
    }
    over = false;
    return 0;
}

// The value of `b` for the side due, the bi pawn's chance taken as its
// expectation, or with `against` a colour as the outcome worse for that colour.
double Value(const Plain& b, int against = 0)
{
    double best = 0;
    bool any = false;
    for (int line = 0; line < (Vertical(b.magnet) ? kCols : kRows); ++line) {
        int col = 0;
        int row = 0;
        if (!Landing(b, line, col, row)) {
            continue;
        }
        Plain next;
        bool over = false;
        double value = Drop(b, col, row, next, over);
        if (!over) {
            double expected = Value(next, against);
            if (b.biOption) {
                Plain withBi = next;
                withBi.kind = 3;
                const double bi = Value(withBi, against);
                expected = against == 0           ? (24 * expected + bi) / 25
                           : next.side == against ? std::min(expected, bi)
                                                  : std::max(expected, bi);
            }
            value = next.side == b.side ? expected : -expected;
        }
        best = any ? std::max(best, value) : value;
        any = true;
    }
    return best;
}

// Free cells that can still be reached by a landing.
int Reachable(const Plain& b)
{
    int count = 0;
    for (int line = 0; line < (Vertical(b.magnet) ? kCols : kRows); ++line) {
        int col = 0;
        int row = 0;
        if (Landing(b, line, col, row)) {
            count += Vertical(b.magnet) ? (b.magnet == Magnet::Bas ? row + 1 : kRows - row)
                                        : (b.magnet == Magnet::Droit ? col + 1 : kCols - col);
        }
    }
    return count;
}

// A random game played until at most `left` cells can be reached, under
// magnets that change now and then; nullopt-like false when it ended first.
bool LatePosition(std::mt19937& random, int left, Plain& b)
{
    constexpr Magnet kMagnets[] = {Magnet::Haut, Magnet::Gauche, Magnet::Bas, Magnet::Droit};
    b.magnet = kMagnets[random() % 4];
    while (Reachable(b) > left) {
        if (random() % 8 == 0) {
            b.magnet = kMagnets[random() % 4];
        }
        int col = 0;
        int row = 0;
        const int lines = Vertical(b.magnet) ? kCols : kRows;
        if (!Landing(b, static_cast<int>(random() % lines), col, row)) {
            continue;
        }
        Plain next;
        bool over = false;
        Drop(b, col, row, next, over);
        if (over) {
            return false;
        }
        if (b.biOption && random() % 25 == 0) {
            next.kind = 3;
        }
        b = next;
    }
    return Reachable(b) > 0;
}

Setup SetupOf(const Plain& b)
{
    Setup setup;
    for (int col = 0; col < kCols; ++col) {
        for (int row = 0; row < kRows; ++row) {
            setup.cells[col][row] = b.cells[col][row];
        }
    }
    setup.magnet = b.magnet;
    setup.loseMode = b.lose;
    setup.biOption = b.biOption;
    setup.redSupply = b.red;
    setup.yellowSupply = b.yellow;
    setup.kindDue = b.kind;
    setup.side = b.side;
    return setup;
}

struct BruteCase {
    const char* name;
    bool lose;
    bool biOption;
    int left;  // cells still reachable
    int positions;
};

const BruteCase kCases[] = {
    {"Win", false, false, 10, 400},
    {"Lose", true, false, 10, 400},
    {"WinWithBiChance", false, true, 6, 60},
    {"LoseWithBiChance", true, true, 6, 60},
};

class BruteForceTest : public testing::TestWithParam<BruteCase> {};

TEST_P(BruteForceTest, EngineValueMatchesPlainSearch)
{
    const BruteCase& c = GetParam();
    std::mt19937 random(static_cast<unsigned>(c.left * 31 + c.lose * 7 + c.biOption));
    TranspositionTable table(16);
    int solved = 0;
    int decisive = 0;
    while (solved < c.positions) {
        Plain b;
        b.lose = c.lose;
        b.biOption = c.biOption;
        if (!LatePosition(random, c.left, b)) {
            continue;
        }
        // Sometimes a bi pawn is in hand although the option is off (it was
        // switched off after the draw): red drops it or plays again after it.
        if (!c.biOption && random() % 5 == 0) {
            b.kind = 3;
        }
        const double expected = Value(b);
        const engine::Setup setup = SetupOf(b);
        const Rules rules{&Geometry::For(b.magnet), b.lose, b.biOption};
        const Position p = FromSetup(setup);
        Search search(table, rules, p);
        SCOPED_TRACE("position " + std::to_string(solved));
        if (c.biOption) {
            const int value = search.Negamax(p, -Search::kInfinity, Search::kInfinity, Search::kExactDepth);
            EXPECT_NEAR(value / double(Search::kPoint), expected, 0.02);
            // Chance working against either colour: whole points, exactly.
            for (const int against : {kRed, kYellow}) {
                Rules adverse = rules;
                adverse.chanceAgainst = against;
                Search worst(table, adverse, p);
                EXPECT_EQ(worst.Negamax(p, -Search::kInfinity, Search::kInfinity, Search::kExactDepth),
                          Value(b, against) * Search::kPoint)
                    << "chance against " << against;
            }
        } else {
            int score = 0;
            int bit = -1;
            ASSERT_TRUE(search.Solve(p, false, score, bit));
            EXPECT_EQ(score, expected);
            // The best move given reaches that score.
            EXPECT_EQ(search.MoveValue(p, Bits{1} << bit, Search::kExactDepth), score * Search::kPoint);
            int sign = 0;
            ASSERT_TRUE(search.Solve(p, true, sign, bit));
            EXPECT_EQ(sign, (expected > 0) - (expected < 0));
        }
        decisive += expected != 0;
        ++solved;
    }
    EXPECT_GT(decisive, c.positions / 4);
}

INSTANTIATE_TEST_SUITE_P(Modes, BruteForceTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
