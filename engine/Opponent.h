#pragma once

#include "engine/Setup.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <stop_token>

namespace engine {

enum class Level { Debutant, Moyen, Fort, Expert };

struct Choice {
    int line = 0;         // 1-based column (top or bottom magnet) or row (left or right); 0: no move
    int score = 0;        // from the mover's side: exact when proven, an estimate otherwise
    bool proven = false;  // the score is the game's exact value
};

// The computer opponent. One search at a time; its memory (the transposition
// table) is taken at the first search and given back when it is destroyed.
class Opponent {
public:
    Opponent();
    ~Opponent();
    Opponent(const Opponent&) = delete;
    Opponent& operator=(const Opponent&) = delete;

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
