#pragma once

#include "engine/Position.h"
#include "engine/TableMemory.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

namespace engine {

// Results of earlier searches, by position key, two entries a cache line: one
// keeps the costliest result of the current search, the other the latest, so
// that the many small subtrees of a long solve do not wash out its big ones.
// Threads share it without a lock: each entry is two words written apart, the
// first being the key mixed with the second, so that a pair torn by another
// thread's write reads as some other key and is ignored.
class TranspositionTable {
public:
    enum Bound : std::uint8_t { kNone, kUpper, kLower, kExact };
    struct Entry {
        std::uint64_t key = 0;
        std::int16_t value = 0;
        Bound bound = kNone;
        std::uint8_t depth = 0;
        std::int16_t move = -1;  // bit of the best move found
        std::uint8_t work = 0;   // bit width of the nodes it took
        std::uint8_t age = 0;
    };

    // Throws std::bad_alloc when the memory is refused.
    explicit TranspositionTable(int log2Entries, const TableMemory& memory = SystemTableMemory);
    // The largest table the memory grants, halving from 2^maxBits entries down
    // to 2^minBits; null when even the smallest is refused.
    static std::unique_ptr<TranspositionTable> Largest(int maxBits, int minBits,
                                                       const TableMemory& memory = SystemTableMemory);
    static std::size_t BytesFor(int log2Entries) { return (std::size_t{1} << log2Entries) * sizeof(Slot); }
    int Log2Entries() const { return std::countr_zero(2 * (mask_ + 1)); }
    std::size_t Bytes() const { return BytesFor(Log2Entries()); }

    std::optional<Entry> Find(std::uint64_t key) const;
    void Store(const Entry& entry);
    // Brings the key's cache line in while the caller does other work.
    void Prefetch(std::uint64_t key) const { __builtin_prefetch(Bucket(key)); }

    // Starts a new search: results of earlier ones stay readable but give way.
    // Not while another thread searches.
    void Age() { ++age_; }
    // Forgets every result, which also has the system map all the memory now:
    // a solver calls it once, so that no solve pays for first touching pages.
    void Clear();

private:
    struct Slot {
        std::uint64_t check;  // key ^ data
        std::uint64_t data;   // the entry's other fields, packed
    };
    struct Free {
        void operator()(void* memory) const { std::free(memory); }
    };
    Slot* Bucket(std::uint64_t key) const { return slots_ + 2 * (key & mask_); }
    static Entry Read(Slot& slot);
    static void Write(Slot& slot, const Entry& entry);

    // Zeroed memory, from calloc in the game: the system maps it page by page as
    // the search first touches it, so taking the table costs nothing up front.
    std::unique_ptr<void, Free> memory_;
    Slot* slots_;  // memory_ aligned to a cache line
    std::uint64_t mask_;
    std::uint8_t age_ = 0;
};

// The positions that some thread is searching now, by key, for the others to
// leave aside until they have searched the rest of their moves (a simplified
// ABDADA). A lost or overwritten mark only costs some work done twice.
class BusyTable {
public:
    bool Busy(std::uint64_t key)
    {
        return std::atomic_ref(slots_[key & kMask]).load(std::memory_order_relaxed) == key;
    }
    void Enter(std::uint64_t key)
    {
        std::atomic_ref(slots_[key & kMask]).store(key, std::memory_order_relaxed);
    }
    void Leave(std::uint64_t key)
    {
        std::atomic_ref(slots_[key & kMask]).compare_exchange_strong(key, 0, std::memory_order_relaxed);
    }

private:
    static constexpr std::uint64_t kMask = (1 << 14) - 1;
    std::array<std::uint64_t, kMask + 1> slots_{};
};

// What stays the same during one game.
struct Rules {
    const Geometry* geometry = &Geometry::For(Magnet::Bas);
    bool loseMode = false;
    bool biOption = false;
    // With the bi option, the colour chance works against: the pawn that comes
    // is always the one worse for it, so that a value is what that colour is
    // sure of whatever comes (or, against the other colour, the most it can
    // hope for). 0: chance by its odds, the game's expectation.
    int chanceAgainst = 0;
};

// Negamax with alpha-beta over positions of one game. Scores are from the side
// to move and in thousandths of a game point, so that expectations over the bi
// pawn's chance stay close to exact; a horizon's estimate stays within half a point.
class Search {
public:
    static constexpr int kPoint = 1000;
    static constexpr int kExactDepth = 255;  // no horizon
    static constexpr int kInfinity = 30000;

    Search(TranspositionTable& table, const Rules& rules, const Position& root);

    // Stops the search when the clock reaches `deadline` or a stop is requested.
    void SetLimits(std::chrono::steady_clock::time_point deadline, std::stop_token stop);

    // Also stops the search once it has visited `limit` nodes in all: a budget
    // that is the same on every machine.
    void SetNodeLimit(std::uint64_t limit) { nodeLimit_ = limit; }

    // The value of `p` within (alpha, beta), fail-soft. `depth` counts the moves
    // before the horizon, kExactDepth for none.
    int Negamax(const Position& p, int alpha, int beta, int depth);

    // The same at the root of a search, which also names a move: `bestBit`
    // receives the bit of the best one found (-1 when there is none).
    int Root(const Position& p, int alpha, int beta, int depth, int& bestBit);

    // The value for the mover of dropping the pawn due on `cell`, full window.
    int MoveValue(const Position& p, Bits cell, int depth);

    // The exact value in game points by null-window narrowing (the sign only
    // when `weak`), with a best move. False when stopped first.
    bool Solve(const Position& p, bool weak, int& score, int& bestBit);

    // The same for a value already known to lie in [low, high] (game points),
    // `bestBit` coming in as a move proven worth at least `low`, or -1 when
    // `low` is the least a move can be worth. When stopped first: false, with
    // `bestBit` a move proven worth at least `score`, or -1 when none is yet.
    bool SolveWithin(const Position& p, int low, int high, int& score, int& bestBit);

    // Called after each narrowing step of Solve with the bounds proven so far,
    // for a long solve to show how far it has come.
    void SetProgress(std::function<void(int low, int high)> progress) { progress_ = std::move(progress); }

    // Nodes a round of Solve searches alone before more threads join it.
    static constexpr std::uint64_t kAloneNodes = 1 << 16;

    // Has Solve search with `threads` threads in all, sharing the table, on
    // its rounds that take more than `aloneNodes` nodes.
    void SetThreads(int threads, std::uint64_t aloneNodes = kAloneNodes)
    {
        helpers_ = std::max(threads, 1) - 1;
        aloneNodes_ = aloneNodes;
    }

    // Whether the classic game's positions take the fast nodes (where the
    // processor counts bits itself, the default) or the general ones, which
    // search the same nodes: for the tests that say so.
    void SetPlainNodes(bool on) { plainNodes_ = on && plainRules_; }

    // Whether a search of `depth` reaches the end of every game from `p`.
    bool Reaches(const Position& p, int depth) const;

    std::uint64_t nodes = 0;
    bool stopped = false;

private:
    // One node while it is searched.
    struct Node {
        int alpha = 0;
        int beta = 0;
        int depth = 0;
        Bits moves = 0;  // the moves still worth searching
        // The moves the last step left, or the winning one: the root names the
        // first when a step decides the node before its moves are searched.
        Bits hint = 0;
        int low = 0;  // what the game's length allows
        int high = 0;
        std::uint64_t key = 0;
        bool mirrored = false;
        int ttMove = -1;  // the best move the table remembers
    };

    // A helper thread's search of the same root, stopped with its round.
    Search(const Search& main, BusyTable& busy, std::stop_token round);
    // A null-window root search of Solve, on every thread once it grows.
    int SharedRoot(const Position& p, int alpha, int beta, int& bestBit);
    int RaceRoot(const Position& p, int alpha, int beta, int& bestBit);

    // The steps of a node, in order.
    bool Enter();
    Bits WinningFour(const Position& p, Bits moves, Bits& losing) const;
    bool NextMoveDraws(const Position& p) const;
    std::optional<int> ForcedMoves(const Position& p, Node& node) const;
    std::optional<int> Prepare(const Position& p, Node& node) const;
    std::optional<int> Probe(Node& node, bool cut) const;
    int SearchMoves(const Position& p, Node& node, int& bestMove);
    void Store(const Node& node, int alphaIn, int best, int bestMove, std::uint64_t work);

    // Step 5, shared by both kinds of node.
    static std::optional<int> NarrowWindow(Node& node);
    // A child's value taken into the node: true once the node is decided or
    // the search stopped.
    bool Take(Node& node, int found, Bits cell, int& best, int& bestMove) const;
    template <class Sorter, class PlayFn, class ValueFn, class KeyFn>
    int SearchInOrder(const Sorter& sorter, Node& node, bool mayShare, PlayFn play, ValueFn value, KeyFn key,
                      int& bestMove);
    template <class Sorter, class PlayFn, class ValueFn, class KeyFn>
    int SearchSharing(const Sorter& sorter, Node& node, PlayFn& play, ValueFn& value, KeyFn& key, int& best,
                      int& bestMove);
    // A node's best value once decided: nothing when the search was stopped.
    int Settled(int best) const { return stopped ? 0 : best; }

    // The classic game's positions (win mode, no bi pawn, no hole, counters as
    // plain alternating play leaves them) take the same steps on the mover's
    // and the other side's pawns alone, with the board's shape a constant.
    struct PlainPosition {
        Bits own = 0;
        Bits other = 0;
        Bits mirrorOwn = 0;  // kept along for the key, which needs the mirror image at every node
        Bits mirrorOther = 0;
        Bits reach = 0;
        int stones = 0;
    };
    template <class S>
    static PlainPosition PlainChild(const PlainPosition& p, Bits cell);
    template <class S>
    int PlainNegamax(const PlainPosition& p, int alpha, int beta, int depth);
    template <class S>
    std::uint64_t PlainKey(const PlainPosition& p, bool& mirrored) const;
    template <class S>
    std::optional<int> PlainPrepare(const PlainPosition& p, Node& node) const;
    template <class S>
    int PlainSearchMoves(const PlainPosition& p, Node& node, int& bestMove);
    template <class S>
    int PlainRoot(PlainPosition p, Node& node, int& bestBit);
    template <class MovesFn>
    int RootMoves(Node& node, std::uint64_t nodesBefore, int& bestBit, MovesFn searchMoves);
    static PlainPosition PlainUnmirrored(const Position& p);
    PlainPosition PlainOf(const Position& p) const;

    // The same key for a board and its mirror image where the two are worth the
    // same, with whether `p` was mirrored to get it.
    std::uint64_t Key(const Position& p, bool& mirrored) const;
    // The value of `p` when the table already knows that one of `moves` makes it
    // at least `beta`; the moves are the other side's turn to reply (no bi option).
    std::optional<int> ChildCutoff(const Position& p, Bits moves, int beta, int depth) const;
    template <class ChildKey>
    std::optional<int> CutoffAmong(Bits moves, int beta, int depth, ChildKey childKey) const;
    std::uint64_t KeyOf(Bits red, Bits yellow, Bits bi, Bits turn) const;
    int Chance(const Position& p, int alpha, int beta, int depth);
    int AdverseChance(const Position& p, int alpha, int beta, int depth);
    int ChildValue(int me, const Position& child, int alpha, int beta, int depth);
    int Evaluate(const Position& p) const;
    void CheckLimits();

    TranspositionTable& table_;
    Rules rules_;
    bool plainRules_ = false;  // the win mode without the bi pawn, on a processor that counts bits
    bool plainNodes_ = false;
    std::uint64_t salt_ = 0;
    std::chrono::steady_clock::time_point deadline_ = std::chrono::steady_clock::time_point::max();
    std::stop_token stop_;
    std::stop_token round_;  // the race of threads that this search is in
    std::uint64_t nodeLimit_ = UINT64_MAX;
    int helpers_ = 0;
    std::uint64_t aloneNodes_ = kAloneNodes;
    BusyTable* busy_ = nullptr;  // while threads race, what they are searching
    std::function<void(int, int)> progress_;
};

}  // namespace engine
