#pragma once

#include "engine/Setup.h"
#include "engine/TableMemory.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <stop_token>

namespace engine {

enum class Level { Debutant, Moyen, Fort, Expert };

struct Choice {
    int line = 0;  // 1-based column (top or bottom magnet) or row (left or right); 0: no move
    // From the mover's side: exact when proven, but only the value's sign (1 a
    // win, 0 a draw, -1 a loss) for a book move and where the exact value was
    // not found in time; an estimate otherwise.
    int score = 0;
    bool proven = false;  // the move keeps the game's value, which the score gives
};

// The computer opponent. One search at a time; its memory (the transposition
// table) is taken at the first search and given back when it is destroyed.
class Opponent {
public:
    static constexpr int kTableBits = 22;          // 64 MiB
    static constexpr int kSmallestTableBits = 16;  // 1 MiB: no smaller table is tried

    explicit Opponent(TableMemory memory = SystemTableMemory);
    ~Opponent();
    Opponent(const Opponent&) = delete;
    Opponent& operator=(const Opponent&) = delete;

    // Takes the table unless it has one: the largest the memory grants, halving
    // from kTableBits down to kSmallestTableBits. False when even the smallest
    // is refused: the opponent cannot play then, and Choose throws std::bad_alloc.
    bool TakeTable();
    // Gives back half the table's memory, for something else that needs it.
    // False when the table is the smallest already, or none could be had again.
    bool ShrinkTable();
    // The size of the table taken, 0 before.
    std::size_t TableBytes() const;

    // Blocks for at most the level's budget; callable from a worker thread. On a
    // stop request it returns at once with the best move found so far (or any
    // legal move). The same seed gives the same choice when the budget is not hit.
    Choice Choose(const Setup& setup, Level level, std::uint64_t seed, const std::stop_token& stop);

    static std::chrono::milliseconds Budget(Level level);

    // Bounds every level by this many nodes of search instead of its time
    // budget, so that a choice no longer depends on the machine's speed.
    void SetNodeBudget(std::uint64_t nodes) { nodeBudget_ = nodes; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::optional<std::uint64_t> nodeBudget_;
};

}  // namespace engine
