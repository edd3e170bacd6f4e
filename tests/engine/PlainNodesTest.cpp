// The classic game's fast nodes against the general ones: the same values,
// the same best moves and the same nodes, so that neither can drift from the
// other unseen (the general ones search where the fast ones cannot run).
#include "engine/Search.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace engine;

struct PlainCase {
    const char* moves;
    Magnet magnet;
    bool weak;
    int depth;  // of a horizon search; Search::kExactDepth for a solve only
};

// Positions of some 30 000 to 200 000 nodes under both shapes of board,
// solved exactly or weakly, then searched to a horizon.
const PlainCase kPlain[] = {
    {"26341614634571", Magnet::Bas, false, 6},
    {"47375333763771644", Magnet::Bas, false, 10},
    {"7343265347331212", Magnet::Haut, false, Search::kExactDepth},
    {"3421563412", Magnet::Gauche, false, 7},
    {"253614352", Magnet::Droit, true, 5},
};

struct Searched {
    int score = 0;
    int bit = -1;
    int horizonValue = 0;
    int horizonBit = -1;
    std::uint64_t nodes = 0;
};

Searched SearchWith(const PlainCase& c, bool plainNodes)
{
    const Geometry& g = Geometry::For(c.magnet);
    const std::optional<Position> p = Replay(g, c.moves);
    EXPECT_TRUE(p) << c.moves;
    TranspositionTable table(18);
    Search search(table, Rules{&g, false, false}, p.value_or(Position{}));
    search.SetPlainNodes(plainNodes);
    Searched searched;
    EXPECT_TRUE(search.Solve(*p, c.weak, searched.score, searched.bit));
    if (c.depth != Search::kExactDepth) {
        searched.horizonValue =
            search.Root(*p, -Search::kInfinity, Search::kInfinity, c.depth, searched.horizonBit);
    }
    searched.nodes = search.nodes;
    return searched;
}

TEST(PlainNodesTest, FastAndGeneralNodesSearchTheSameTree)
{
    for (const PlainCase& c : kPlain) {
        SCOPED_TRACE(c.moves);
        const Searched fast = SearchWith(c, true);
        const Searched general = SearchWith(c, false);
        EXPECT_EQ(fast.score, general.score);
        EXPECT_EQ(fast.bit, general.bit);
        EXPECT_EQ(fast.horizonValue, general.horizonValue);
        EXPECT_EQ(fast.horizonBit, general.horizonBit);
        EXPECT_EQ(fast.nodes, general.nodes);
        EXPECT_GT(fast.nodes, 10'000u) << "a position worth searching";
    }
}

}  // namespace
