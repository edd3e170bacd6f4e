// Solves shared by several threads: the same exact values as one thread, and
// a stop that reaches every thread.
#include "engine/Search.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace engine;

// Middle-game positions of some 60 000 to 200 000 nodes: every round of their
// solves is raced, as the threads join from the first node.
struct SharedCase {
    const char* moves;
    int score;  // the exact value, for the side to move
};

const SharedCase kShared[] = {
    {"5446656251", 5},
    {"26341614634571", -4},
    {"7343265347331212", 2},
};

Position Replayed(const char* moves)
{
    const std::optional<Position> p = Replay(Geometry::For(Magnet::Bas), moves);
    EXPECT_TRUE(p) << moves;
    return p.value_or(Position{});
}

TEST(SolveThreadsTest, SharedSolvesGiveTheExactValueAndAMoveThatReachesIt)
{
    const Rules rules{&Geometry::For(Magnet::Bas), false, false};
    for (const SharedCase& c : kShared) {
        for (const int threads : {2, 4}) {
            SCOPED_TRACE(std::string(c.moves) + " on " + std::to_string(threads) + " threads");
            const Position p = Replayed(c.moves);
            TranspositionTable table(18);
            Search search(table, rules, p);
            search.SetThreads(threads, 0);
            int score = 0;
            int bit = -1;
            ASSERT_TRUE(search.Solve(p, false, score, bit));
            EXPECT_EQ(score, c.score);
            ASSERT_GE(bit, 0);
            EXPECT_EQ(search.MoveValue(p, Bits{1} << bit, Search::kExactDepth), c.score * Search::kPoint);
        }
    }
}

// Weak solves shared by two threads: a win, a loss and a draw, each of some
// 100 000 to 200 000 nodes, and a move that keeps the value.
const SharedCase kWeak[] = {
    {"5446656251", 1},
    {"26341614634571", -1},
    {"521453441166", 0},
};

TEST(SolveThreadsTest, WeakSolvesOnTwoThreadsGiveTheSignAndAMoveThatKeepsIt)
{
    const Rules rules{&Geometry::For(Magnet::Bas), false, false};
    for (const SharedCase& c : kWeak) {
        SCOPED_TRACE(c.moves);
        const Position p = Replayed(c.moves);
        TranspositionTable table(18);
        Search search(table, rules, p);
        search.SetThreads(2, 0);
        int score = 9;
        int bit = -1;
        ASSERT_TRUE(search.Solve(p, true, score, bit));
        EXPECT_EQ(score, c.score);
        ASSERT_GE(bit, 0);
        if (c.score >= 0) {
            const int kept = search.MoveValue(p, Bits{1} << bit, Search::kExactDepth);
            EXPECT_EQ(kept > 0 ? 1 : kept < 0 ? -1 : 0, c.score);
        }
    }
}

TEST(SolveThreadsTest, ANodeLimitStopsTheHelpersToo)
{
    const Rules rules{&Geometry::For(Magnet::Bas), false, false};
    const Position p = Replayed(kShared[0].moves);
    TranspositionTable table(18);
    Search search(table, rules, p);
    constexpr std::uint64_t kLimit = 5000;
    search.SetThreads(4, 0);
    search.SetNodeLimit(kLimit);
    int score = 0;
    int bit = -1;
    EXPECT_FALSE(search.Solve(p, false, score, bit));
    // Each helper sees the stop within a thousand nodes or so of its own: far
    // below the whole solve, which they would otherwise finish.
    EXPECT_LT(search.nodes, 20 * kLimit);
}

}  // namespace
