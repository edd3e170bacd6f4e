#include "engine/Search.h"

#include <algorithm>
#include <array>
#include <bit>
#include <new>
#include <optional>

namespace engine {

namespace {

constexpr std::size_t kCacheLine = 64;
constexpr int kBiChance = 25;  // one bi pawn in 25 draws
// Early in a game a node looks its children up in the table before searching
// any: one of them may already be known to refute it.
constexpr int kChildProbePlies = 20;
// A horizon's estimate: so much per cell that would complete a four, within
// less than half a point so that it never outweighs a decided game.
constexpr int kThreatWorth = 60;
constexpr int kEstimateLimit = Search::kPoint * 2 / 5;

std::uint64_t Mix(std::uint64_t x)
{
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ULL;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

int BitIndex(Bits cell)
{
    return std::countr_zero(cell);
}

int FloorDiv(int a, int b)
{
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

// Lines nearest the middle first.
int CentreRank(const Geometry& g, Bits cell)
{
    const int line = g.LineOfBit(BitIndex(cell));
    return std::abs(2 * line - (g.lines - 1));
}

}  // namespace

TranspositionTable::TranspositionTable(int log2Entries, const TableMemory& memory)
    : mask_((std::uint64_t{1} << (log2Entries - 1)) - 1)
{
    // Room for the entries once the start is moved up to a cache line.
    std::size_t space = BytesFor(log2Entries) + kCacheLine;
    memory_.reset(memory(space));
    if (!memory_) {
        throw std::bad_alloc();
    }
    void* aligned = memory_.get();
    slots_ = static_cast<Entry*>(std::align(kCacheLine, sizeof(Entry), aligned, space));
}

std::unique_ptr<TranspositionTable> TranspositionTable::Largest(int maxBits, int minBits,
                                                                const TableMemory& memory)
{
    for (int bits = maxBits; bits >= minBits; --bits) {
        try {
            return std::make_unique<TranspositionTable>(bits, memory);
        } catch (const std::bad_alloc&) {
            // A smaller one only makes the searches slower.
        }
    }
    return nullptr;
}

const TranspositionTable::Entry* TranspositionTable::Find(std::uint64_t key) const
{
    for (const Entry* entry = Bucket(key); entry != Bucket(key) + 2; ++entry) {
        if (entry->bound != kNone && entry->key == key) {
            return entry;
        }
    }
    return nullptr;
}

void TranspositionTable::Store(const Entry& entry)
{
    Entry* bucket = Bucket(entry.key);
    Entry& costly = bucket[0];
    Entry& latest = bucket[1];
    if (costly.key == entry.key || costly.age != age_ || entry.work >= costly.work) {
        if (costly.key != entry.key) {
            latest = costly;
        }
        costly = entry;
        costly.age = age_;
    } else {
        latest = entry;
        latest.age = age_;
    }
}

Search::Search(TranspositionTable& table, const Rules& rules, const Position& root)
    : table_(table), rules_(rules)
{
    table_.Age();
    // The counters follow from the pawns on the board along one game, so the
    // key needs them only through what they add up to with the pawns.
    const int redTotal = root.redSupply + std::popcount(root.red);
    const int yellowTotal = root.yellowSupply + std::popcount(root.yellow | root.bi);
    salt_ =
        Mix((static_cast<std::uint64_t>(rules.geometry->magnet) << 2) | (std::uint64_t{rules.loseMode} << 1) |
            std::uint64_t{rules.biOption} | (static_cast<std::uint64_t>(redTotal & 0xffff) << 8) |
            (static_cast<std::uint64_t>(yellowTotal & 0xffff) << 24));
}

void Search::SetLimits(std::chrono::steady_clock::time_point deadline, std::stop_token stop)
{
    deadline_ = deadline;
    stop_ = std::move(stop);
    stopped = false;
}

void Search::CheckLimits()
{
    if (stop_.stop_requested() || nodes >= nodeLimit_ || std::chrono::steady_clock::now() >= deadline_) {
        stopped = true;
    }
}

std::uint64_t Search::Key(const Position& p, bool& mirrored) const
{
    const Bits turn = (static_cast<Bits>(p.kind) << 56) | (static_cast<Bits>(p.side) << 60);
    Bits red = p.red;
    Bits yellow = p.yellow;
    // Without bi pawns no move makes two fours at once, so which of the board's
    // lines holds a four never matters and the rules look the same in a mirror.
    mirrored = false;
    if (!rules_.biOption && p.bi == 0) {
        const Geometry& g = *rules_.geometry;
        const Bits mirrorRed = g.Mirror(red);
        const Bits mirrorYellow = g.Mirror(yellow);
        if (mirrorRed < red || (mirrorRed == red && mirrorYellow < yellow)) {
            red = mirrorRed;
            yellow = mirrorYellow;
            mirrored = true;
        }
    }
    return Mix(Mix(Mix(red ^ salt_) ^ yellow) ^ p.bi ^ turn);
}

bool Search::Reaches(const Position& p, int depth) const
{
    return depth >= kExactDepth || depth >= std::popcount(rules_.geometry->cells) - std::popcount(p.reach);
}

int Search::Evaluate(const Position& p) const
{
    const Geometry& g = *rules_.geometry;
    const int me = p.kind == kBi ? p.side : p.kind;
    const Bits future = g.cells & ~p.reach;
    const int mine = std::popcount(FourCells(g, p.Colour(me), p.bi) & future);
    const int theirs = std::popcount(FourCells(g, p.Colour(Opposite(me)), p.bi) & future);
    const int estimate = kThreatWorth * (mine - theirs);
    return std::clamp(rules_.loseMode ? -estimate : estimate, -kEstimateLimit, kEstimateLimit);
}

int Search::Chance(const Position& p, int alpha, int beta, int depth)
{
    if (!rules_.biOption) {
        return Negamax(p, alpha, beta, depth);
    }
    // Expectation over the next pawn, pruned with the bounds of the other outcome.
    const int bound = DecidedValue(p.stones + 1) * kPoint;
    const int low = -bound;
    const int high = bound;
    const int normalAlpha = std::clamp(FloorDiv(kBiChance * alpha - high, kBiChance - 1), low - 1, high);
    const int normalBeta = std::clamp(-FloorDiv(-(kBiChance * beta - low), kBiChance - 1), low, high + 1);
    const int normal = Negamax(p, normalAlpha, normalBeta, depth);
    if (normal <= normalAlpha) {
        return FloorDiv((kBiChance - 1) * normal + high, kBiChance);
    }
    if (normal >= normalBeta) {
        return FloorDiv((kBiChance - 1) * normal + low, kBiChance);
    }
    Position withBi = p;
    withBi.kind = kBi;
    const int rest = kBiChance * alpha - (kBiChance - 1) * normal;
    const int restBeta = kBiChance * beta - (kBiChance - 1) * normal;
    const int bi =
        Negamax(withBi, std::clamp(rest, low - 1, high), std::clamp(restBeta, low, high + 1), depth);
    return FloorDiv((kBiChance - 1) * normal + bi, kBiChance);
}

int Search::ChildValue(int me, const Position& child, int alpha, int beta, int depth)
{
    if (child.side == me) {
        return Chance(child, alpha, beta, depth);
    }
    return -Chance(child, -beta, -alpha, depth);
}

int Search::MoveValue(const Position& p, Bits cell, int depth)
{
    Position child = p;
    Play(child, cell);
    const Result result = ResultAfter(*rules_.geometry, child);
    if (result == Result::None) {
        return ChildValue(p.side, child, -kInfinity, kInfinity, depth == kExactDepth ? depth : depth - 1);
    }
    if (result == Result::Draw) {
        return 0;
    }
    const int winner = result == Result::RedFour ? kRed : kYellow;
    const int value = DecidedValue(child.stones) * kPoint;
    return (winner == p.side) != rules_.loseMode ? value : -value;
}

std::optional<int> Search::ChildCutoff(const Position& p, Bits moves, int beta, int depth) const
{
    const int childDepth = depth == kExactDepth ? depth : depth - 1;
    for (Bits rest = moves; rest != 0; rest &= rest - 1) {
        Position child = p;
        Play(child, rest & -rest);
        bool mirrored = false;
        const TranspositionTable::Entry* entry = table_.Find(Key(child, mirrored));
        if (entry != nullptr && entry->depth >= childDepth && entry->bound != TranspositionTable::kLower &&
            -entry->value >= beta) {
            return -entry->value;
        }
    }
    return std::nullopt;
}

int Search::Negamax(const Position& p, int alpha, int beta, int depth, int* bestBit)
{
    const std::uint64_t nodesBefore = nodes;
    if ((++nodes & 1023) == 0) {
        CheckLimits();
    }
    if (stopped) {
        return 0;
    }
    const Geometry& g = *rules_.geometry;
    Bits moves = Landings(g, p);
    if (bestBit != nullptr) {
        *bestBit = moves != 0 ? BitIndex(moves & -moves) : -1;
    }
    if (moves == 0) {
        return 0;  // stuck: nothing can be played and nothing was decided
    }
    const int me = p.side;
    const int ply = p.stones + 1;
    const auto decided = [](int atPly) { return DecidedValue(atPly) * kPoint; };

    // Moves that make a four end the game at once.
    Bits fours = 0;
    if (p.kind == kBi) {
        fours = (CompletingCells(g, p.red) | CompletingCells(g, p.yellow)) & moves;
    } else {
        fours = FourCells(g, p.Colour(p.kind), p.bi) & moves;
    }
    Bits losing = 0;
    for (Bits rest = fours; rest != 0; rest &= rest - 1) {
        const Bits cell = rest & -rest;
        Position after = p;
        Play(after, cell);
        const int winner = FourWinner(g, after);
        if ((winner == me) != rules_.loseMode) {
            if (bestBit != nullptr) {
                *bestBit = BitIndex(cell);
            }
            return decided(ply);
        }
        losing |= cell;
    }
    moves &= ~losing;
    if (moves == 0) {
        return -decided(ply);
    }
    if (bestBit != nullptr) {
        *bestBit = BitIndex(moves & -moves);
    }
    // The other moves draw when they empty both counters or fill the board.
    const int redAfter = p.redSupply - (p.kind == kRed ? 1 : 0);
    const int yellowAfter = p.yellowSupply - (p.kind == kRed ? 0 : 1);
    if ((redAfter == 0 && yellowAfter == 0) || p.stones + 1 == std::popcount(g.cells)) {
        return 0;
    }

    int low = -decided(ply + 1);
    int high = decided(ply + 1);
    if (!rules_.biOption && p.kind != kBi) {
        const Bits theirs = FourCells(g, p.Colour(Opposite(me)), p.bi) & ~p.reach;
        if (!rules_.loseMode) {
            // The opponent's four next move must be blocked, and never made playable.
            if (const Bits forced = moves & theirs; forced != 0) {
                if (std::popcount(forced) > 1) {
                    return -decided(ply + 1);
                }
                moves = forced;
            }
            moves &= ~(theirs >> 1);
            if (moves == 0) {
                return -decided(ply + 1);
            }
            if (bestBit != nullptr) {
                *bestBit = BitIndex(moves & -moves);
            }
            low = -decided(ply + 3);
            high = decided(ply + 2);
        } else {
            low = -decided(ply + 2);
        }
    }
    if (beta > high) {
        beta = high;
        if (alpha >= beta) {
            return beta;
        }
    }
    if (alpha < low) {
        alpha = low;
        if (alpha >= beta) {
            return alpha;
        }
    }
    if (Reaches(p, depth)) {
        depth = kExactDepth;
    }
    if (depth <= 0) {
        return std::clamp(Evaluate(p), low, high);
    }

    bool mirrored = false;
    const std::uint64_t key = Key(p, mirrored);
    int ttMove = -1;
    if (const TranspositionTable::Entry* entry = table_.Find(key)) {
        ttMove = entry->move >= 0 && mirrored ? g.MirrorBit(entry->move) : entry->move;
        if (bestBit == nullptr && entry->depth >= depth) {
            if (entry->bound == TranspositionTable::kExact) {
                return entry->value;
            }
            if (entry->bound == TranspositionTable::kLower) {
                alpha = std::max(alpha, static_cast<int>(entry->value));
            } else {
                beta = std::min(beta, static_cast<int>(entry->value));
            }
            if (alpha >= beta) {
                return entry->bound == TranspositionTable::kLower ? alpha : beta;
            }
        }
    }

    if (bestBit == nullptr && !rules_.biOption && p.kind != kBi && p.stones < kChildProbePlies) {
        if (const std::optional<int> cutoff = ChildCutoff(p, moves, beta, depth)) {
            return *cutoff;
        }
    }

    // Order: the remembered best move, then the moves making the most fours to
    // come (the fewest in the lose mode), then the middle lines.
    struct Candidate {
        Bits cell;
        int order;
    };
    std::array<Candidate, 8> order{};
    int count = 0;
    const Bits own = p.kind == kBi ? p.bi : p.Colour(p.kind);
    const Bits future = g.cells & ~p.reach;
    for (Bits rest = moves; rest != 0; rest &= rest - 1) {
        const Bits cell = rest & -rest;
        int score = -CentreRank(g, cell);
        if (BitIndex(cell) == ttMove) {
            score += 1 << 20;
        } else if (p.kind != kBi) {
            const int threats = std::popcount(FourCells(g, own | cell, p.bi) & future & ~cell);
            score += (rules_.loseMode ? -threats : threats) * 16;
            if (rules_.loseMode && p.kind == kYellow && (cell & g.oddDepths) != 0) {
                // Yellow answering every red pawn on top of it keeps all its pawns at
                // odd depths: no line but a row can then be one colour, and red's
                // row under yellow's always fills first, so red is made to lose.
                score += 1 << 10;
            }
        }
        int i = count++;
        for (; i > 0 && order[i - 1].order < score; --i) {
            order[i] = order[i - 1];
        }
        order[i] = {cell, score};
    }

    const int alphaIn = alpha;
    const int childDepth = depth == kExactDepth ? depth : depth - 1;
    int best = -kInfinity;
    int bestMove = -1;
    for (int i = 0; i < count; ++i) {
        Position child = p;
        Play(child, order[i].cell);
        const int value = ChildValue(me, child, alpha, beta, childDepth);
        if (stopped) {
            return 0;
        }
        if (value > best) {
            best = value;
            bestMove = BitIndex(order[i].cell);
            if (bestBit != nullptr) {
                *bestBit = bestMove;
            }
        }
        if (value > alpha) {
            alpha = value;
            if (alpha >= beta) {
                break;
            }
        }
    }

    TranspositionTable::Entry entry;
    entry.key = key;
    entry.value = static_cast<std::int16_t>(best);
    entry.bound = best <= alphaIn ? TranspositionTable::kUpper
                  : best >= beta  ? TranspositionTable::kLower
                                  : TranspositionTable::kExact;
    entry.depth = static_cast<std::uint8_t>(depth);
    entry.move = static_cast<std::int16_t>(mirrored ? g.MirrorBit(bestMove) : bestMove);
    entry.work = static_cast<std::uint8_t>(std::bit_width(nodes - nodesBefore));
    table_.Store(entry);
    return best;
}

bool Search::Solve(const Position& p, bool weak, int& score, int& bestBit)
{
    int low = -DecidedValue(p.stones + 1);
    int high = DecidedValue(p.stones + 1);
    if (weak) {
        low = std::max(low, -1);
        high = std::min(high, 1);
    }
    int found = -1;
    bestBit = -1;
    while (low < high) {
        int middle = low + (high - low) / 2;
        if (middle <= 0 && low / 2 < middle) {
            middle = low / 2;
        } else if (middle >= 0 && high / 2 > middle) {
            middle = high / 2;
        }
        int bit = -1;
        const int value =
            FloorDiv(Negamax(p, middle * kPoint, middle * kPoint + 1, kExactDepth, &bit), kPoint);
        if (stopped) {
            return false;
        }
        if (value <= middle) {
            high = value;
            if (found < 0) {
                bestBit = bit;
            }
        } else {
            low = value;
            found = bestBit = bit;
        }
    }
    score = weak ? std::clamp(low, -1, 1) : low;
    if (bestBit < 0) {
        Negamax(p, -kInfinity, kInfinity, 0, &bestBit);
    }
    return true;
}

}  // namespace engine
