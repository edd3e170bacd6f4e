// The transposition table under a short memory: the largest table granted,
// down to a floor, and below it an opponent that says it cannot play instead
// of ending the program.
#include "engine/Opponent.h"
#include "engine/Search.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <stop_token>
#include <vector>

namespace {

using namespace engine;

constexpr std::size_t kMiB = std::size_t{1} << 20;
// What a table asks for beyond its entries, to start them on a cache line.
constexpr std::size_t kAlignment = 64;

// Memory that grants at most `limit` bytes at a time, as a process near its
// address-space limit does.
TableMemory GrantingAtMost(std::size_t limit)
{
    return [limit](std::size_t bytes) { return bytes <= limit ? std::calloc(bytes, 1) : nullptr; };
}

struct GrantCase {
    const char* name;
    std::size_t limit;
    std::size_t tableBytes;  // 0: no table
};

const GrantCase kGrants[] = {
    {"Plenty", 1024 * kMiB, 64 * kMiB},
    {"JustTheFullTable", 64 * kMiB + kAlignment, 64 * kMiB},
    {"JustShortOfTheFullTable", 64 * kMiB, 32 * kMiB},
    {"Ten", 10 * kMiB, 8 * kMiB},
    {"TheFloor", kMiB + kAlignment, kMiB},
    {"BelowTheFloor", kMiB, 0},
    {"None", 0, 0},
};

class TableGrantTest : public testing::TestWithParam<GrantCase> {};

TEST_P(TableGrantTest, TakesTheLargestTableGrantedDownToTheFloor)
{
    const GrantCase& c = GetParam();
    Opponent opponent(GrantingAtMost(c.limit));
    EXPECT_EQ(opponent.TakeTable(), c.tableBytes != 0);
    EXPECT_EQ(opponent.TableBytes(), c.tableBytes);
    EXPECT_EQ(TranspositionTable::Largest(Opponent::kTableBits, Opponent::kSmallestTableBits,
                                          GrantingAtMost(c.limit)) != nullptr,
              c.tableBytes != 0);
}

INSTANTIATE_TEST_SUITE_P(Limits, TableGrantTest, testing::ValuesIn(kGrants),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TableMemoryTest, ShrinkingHalvesTheTableDownToTheFloor)
{
    Opponent opponent(GrantingAtMost(16 * kMiB + kAlignment));
    ASSERT_TRUE(opponent.TakeTable());
    std::vector<std::size_t> sizes{opponent.TableBytes()};
    while (opponent.ShrinkTable()) {
        sizes.push_back(opponent.TableBytes());
    }
    EXPECT_EQ(sizes, (std::vector<std::size_t>{16 * kMiB, 8 * kMiB, 4 * kMiB, 2 * kMiB, kMiB}));
    EXPECT_EQ(opponent.TableBytes(), kMiB);
}

// Red to move has three on the bottom row: column 4 wins at once.
Setup RedWinsInColumnFour()
{
    Setup setup;
    for (int col = 0; col < 3; ++col) {
        setup.cells[col][Setup::kRows - 1] = 1;
        setup.cells[col][Setup::kRows - 2] = 2;
    }
    setup.redSupply = setup.yellowSupply = 18;
    return setup;
}

TEST(TableMemoryTest, SmallestTableStillFindsTheWin)
{
    Opponent opponent(GrantingAtMost(kMiB + kAlignment));
    for (const Level level : {Level::Fort, Level::Expert}) {
        EXPECT_EQ(opponent.Choose(RedWinsInColumnFour(), level, 1, std::stop_token{}).line, 4);
    }
    EXPECT_EQ(opponent.TableBytes(), kMiB);
}

TEST(TableMemoryTest, WithoutATableChoosingThrowsInsteadOfEndingTheProgram)
{
    Opponent opponent(GrantingAtMost(0));
    EXPECT_THROW(opponent.Choose(RedWinsInColumnFour(), Level::Moyen, 1, std::stop_token{}), std::bad_alloc);
    EXPECT_EQ(opponent.TableBytes(), 0u);
}

}  // namespace
