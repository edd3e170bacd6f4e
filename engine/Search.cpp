#include "engine/Search.h"

#include "rules/Game.h"

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstring>
#include <mutex>
#include <new>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

namespace {

constexpr std::size_t kCacheLine = 64;
constexpr int kBiChance = Game::kBiChance;
// Early in a game a node looks its children up in the table before searching
// any: one of them may already be known to refute it.
constexpr int kChildProbePlies = 20;
// Threads keep out of each other's way up to this ply; deeper, the subtrees
// are too small to be worth it.
constexpr int kSharedPlies = 32;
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

// Step 9, move ordering: the remembered best move first, then the moves making
// the most fours to come (the fewest in the lose mode), then the middle lines.
constexpr int kRememberedWeight = 1 << 20;  // above anything else
constexpr int kThreatWeight = 16;           // a four to come outweighs any line's place
constexpr int kOddDepthWeight = 1 << 10;    // above any count of fours to come

class MoveSorter {
public:
    struct Candidate {
        Bits cell;
        int order;
    };

    MoveSorter() = default;

    MoveSorter(const Rules& rules, const Position& p, Bits moves, int ttMove)
    {
        const Geometry& g = *rules.geometry;
        const Bits own = p.kind == kBi ? p.bi : p.Colour(p.kind);
        const Bits future = g.cells & ~p.reach;
        for (Bits rest = moves; rest != 0; rest &= rest - 1) {
            const Bits cell = rest & -rest;
            int order = -CentreRank(g, cell);
            if (BitIndex(cell) == ttMove) {
                order += kRememberedWeight;
            } else if (p.kind != kBi) {
                const int threats = std::popcount(FourCells(g, own | cell, p.bi) & future & ~cell);
                order += (rules.loseMode ? -threats : threats) * kThreatWeight;
                if (rules.loseMode && p.kind == kYellow && (cell & g.oddDepths) != 0) {
                    // Yellow answering every red pawn on top of it keeps all its pawns at
                    // odd depths: no line but a row can then be one colour, and red's
                    // row under yellow's always fills first, so red is made to lose.
                    order += kOddDepthWeight;
                }
            }
            Add(cell, order);
        }
    }

    const Candidate* begin() const { return moves_.data(); }
    const Candidate* end() const { return moves_.data() + count_; }

    // Keeps the moves by falling order; among equals, the first added first.
    void Add(Bits cell, int order)
    {
        int i = count_++;
        for (; i > 0 && moves_[i - 1].order < order; --i) {
            moves_[i] = moves_[i - 1];
        }
        moves_[i] = {cell, order};
    }

private:
    std::array<Candidate, 8> moves_{};
    int count_ = 0;
};

int Decided(int ply)
{
    return DecidedValue(ply) * Search::kPoint;
}

// A horizon's estimate from the cells that would complete a four for either side.
int Estimate(int mine, int theirs, bool loseMode)
{
    const int estimate = kThreatWorth * (mine - theirs);
    return std::clamp(loseMode ? -estimate : estimate, -kEstimateLimit, kEstimateLimit);
}

// In the classic game, once only waiting moves are left, lines of even depth
// fill up so that the player who moved first gets the cells at even depths
// (from 0 at the magnet) and the other the rest: a four to come on one's own
// depths is worth more. One right above the other side's is worth nothing:
// whoever blocks the lower one lets the other side block it. `firstsDepths`
// are the first player's depths. Measured with Expert under a node budget on
// 84 hard positions of 7 to 10 pawns, it keeps the game's value in 75 of them
// (67 with the plain count) and proves 24 (8).
constexpr int kParityWorth = 120;
int ParityEstimate(Bits mine, Bits theirs, Bits firstsDepths, bool moverFirst)
{
    const Bits moversDepths = moverFirst ? firstsDepths : ~firstsDepths;
    const Bits live = mine & ~(theirs << 1);
    const Bits theirsLive = theirs & ~(mine << 1);
    const int estimate =
        kThreatWorth * (std::popcount(live) - std::popcount(theirsLive)) +
        kParityWorth * (std::popcount(live & moversDepths) - std::popcount(theirsLive & ~moversDepths));
    return std::clamp(estimate, -kEstimateLimit, kEstimateLimit);
}

// A board shape known when compiling, for the classic game's fast nodes: its
// shifts and masks become constants.
template <int kLines, int kDepth>
struct Shape {
    static constexpr int kStride = kDepth + 1;
    static constexpr int kLineDepth = kDepth;
    static constexpr int kLineCount = kLines;
    static constexpr int kCells = kLines * kDepth;
    static constexpr Bits kBottom = [] {
        Bits bottom = 0;
        for (int line = 0; line < kLines; ++line) {
            bottom |= Bits{1} << (line * kStride);
        }
        return bottom;
    }();
    static constexpr Bits kBoard = kBottom * ((Bits{1} << kDepth) - 1);
    static constexpr Bits kEvenDepths = [] {
        Bits even = 0;
        for (int depth = 0; depth < kDepth; depth += 2) {
            even |= kBottom << depth;
        }
        return even;
    }();

    // Per bit, its bit in the mirror: a constant, as every child needs one.
    static constexpr std::array<std::uint8_t, 64> kMirrorBits = [] {
        std::array<std::uint8_t, 64> mirror{};
        for (int bit = 0; bit < kLines * kStride; ++bit) {
            mirror[bit] = static_cast<std::uint8_t>((kLines - 1 - bit / kStride) * kStride + bit % kStride);
        }
        return mirror;
    }();

    static Bits Fours(Bits own) { return CompletingCells(kStride, own) & kBoard & ~own; }
    static Bits MirrorOf(Bits cell) { return Bits{1} << kMirrorBits[BitIndex(cell)]; }
    static int CentreRank(Bits cell) { return std::abs(2 * (BitIndex(cell) / kStride) - (kLines - 1)); }
};
// The bottom and top magnets' boards have the same bits, as have the left and right ones'.
using ColumnShape = Shape<Setup::kColumns, Setup::kRows>;
using RowShape = Shape<Setup::kRows, Setup::kColumns>;

// The classic game's fast nodes count bits with the processor's own
// instruction, where it has one; where not, they are not taken: the general
// ones search the same nodes.
#if defined(__x86_64__)
#define FAST_COUNT [[gnu::target("popcnt")]]
bool CountsFast()
{
    return __builtin_cpu_supports("popcnt");
}
#else
#define FAST_COUNT
bool CountsFast()
{
    return true;
}
#endif

constexpr auto kRelaxed = std::memory_order_relaxed;

// Large pages spare the search most of its address translations, as it reads
// the table all over. Only a hint: without them the table works the same.
void AskForHugePages(void* start, std::size_t bytes)
{
    constexpr std::size_t kHugePage = std::size_t{1} << 21;
    const std::size_t skip = (kHugePage - reinterpret_cast<std::uintptr_t>(start) % kHugePage) % kHugePage;
    if (bytes >= skip + kHugePage) {
        madvise(static_cast<char*>(start) + skip, (bytes - skip) / kHugePage * kHugePage, MADV_HUGEPAGE);
    }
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
    slots_ = static_cast<Slot*>(std::align(kCacheLine, sizeof(Slot), aligned, space));
    AskForHugePages(slots_, BytesFor(log2Entries));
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

void TranspositionTable::Clear()
{
    std::memset(static_cast<void*>(slots_), 0, Bytes());
}

// The entry's fields but the key, a field a byte (the value two).
TranspositionTable::Entry TranspositionTable::Read(Slot& slot)
{
    const std::uint64_t check = std::atomic_ref(slot.check).load(kRelaxed);
    const std::uint64_t data = std::atomic_ref(slot.data).load(kRelaxed);
    Entry entry;
    entry.key = check ^ data;
    entry.value = static_cast<std::int16_t>(data & 0xffff);
    entry.bound = static_cast<Bound>((data >> 16) & 0xff);
    entry.depth = static_cast<std::uint8_t>(data >> 24);
    entry.move = static_cast<std::int16_t>(static_cast<int>((data >> 32) & 0xff) - 1);
    entry.work = static_cast<std::uint8_t>(data >> 40);
    entry.age = static_cast<std::uint8_t>(data >> 48);
    return entry;
}

void TranspositionTable::Write(Slot& slot, const Entry& entry)
{
    const std::uint64_t data = std::uint64_t{static_cast<std::uint16_t>(entry.value)} |
                               (std::uint64_t{entry.bound} << 16) | (std::uint64_t{entry.depth} << 24) |
                               (static_cast<std::uint64_t>(entry.move + 1) << 32) |
                               (std::uint64_t{entry.work} << 40) | (std::uint64_t{entry.age} << 48);
    std::atomic_ref(slot.check).store(entry.key ^ data, kRelaxed);
    std::atomic_ref(slot.data).store(data, kRelaxed);
}

std::optional<TranspositionTable::Entry> TranspositionTable::Find(std::uint64_t key) const
{
    for (Slot* slot = Bucket(key); slot != Bucket(key) + 2; ++slot) {
        const Entry entry = Read(*slot);
        if (entry.bound != kNone && entry.key == key) {
            return entry;
        }
    }
    return std::nullopt;
}

void TranspositionTable::Store(const Entry& entry)
{
    Slot* bucket = Bucket(entry.key);
    const Entry costly = Read(bucket[0]);
    Entry stored = entry;
    stored.age = age_;
    if (costly.key == entry.key || costly.age != age_ || entry.work >= costly.work) {
        if (costly.key != entry.key) {
            Write(bucket[1], costly);
        }
        Write(bucket[0], stored);
    } else {
        Write(bucket[1], stored);
    }
}

Search::Search(TranspositionTable& table, const Rules& rules, const Position& root)
    : table_(table), rules_(rules), plainRules_(!rules.biOption && !rules.loseMode && CountsFast()),
      plainNodes_(plainRules_)
{
    table_.Age();
    // The counters follow from the pawns on the board along one game, so the
    // key needs them only through what they add up to with the pawns.
    const int redTotal = root.redSupply + std::popcount(root.red);
    const int yellowTotal = root.yellowSupply + std::popcount(root.yellow | root.bi);
    salt_ =
        Mix((static_cast<std::uint64_t>(rules.geometry->magnet) << 2) | (std::uint64_t{rules.loseMode} << 1) |
            std::uint64_t{rules.biOption} | (static_cast<std::uint64_t>(redTotal & 0xffff) << 8) |
            (static_cast<std::uint64_t>(yellowTotal & 0xffff) << 24) |
            (static_cast<std::uint64_t>(rules.chanceAgainst & 3) << 40));
}

void Search::SetLimits(std::chrono::steady_clock::time_point deadline, std::stop_token stop)
{
    deadline_ = deadline;
    stop_ = std::move(stop);
    stopped = false;
}

Search::Search(const Search& main, BusyTable& busy, std::stop_token round)
    : table_(main.table_), rules_(main.rules_), plainRules_(main.plainRules_), plainNodes_(main.plainNodes_),
      salt_(main.salt_), deadline_(main.deadline_), stop_(main.stop_), round_(std::move(round)), busy_(&busy)
{
}

void Search::CheckLimits()
{
    if (stop_.stop_requested() || round_.stop_requested() || nodes >= nodeLimit_ ||
        std::chrono::steady_clock::now() >= deadline_) {
        stopped = true;
    }
}

namespace {

Bits Turn(int kind, int side)
{
    return (static_cast<Bits>(kind) << 56) | (static_cast<Bits>(side) << 60);
}

// Whether the mirror image comes first, the one a position is stored as.
bool MirrorFirst(Bits red, Bits yellow, Bits mirrorRed, Bits mirrorYellow)
{
    return mirrorRed < red || (mirrorRed == red && mirrorYellow < yellow);
}

}  // namespace

std::uint64_t Search::KeyOf(Bits red, Bits yellow, Bits bi, Bits turn) const
{
    return Mix(Mix(Mix(red ^ salt_) ^ yellow) ^ bi ^ turn);
}

std::uint64_t Search::Key(const Position& p, bool& mirrored) const
{
    Bits red = p.red;
    Bits yellow = p.yellow;
    // Without bi pawns no move makes two fours at once, so which of the board's
    // lines holds a four never matters and the rules look the same in a mirror.
    mirrored = false;
    if (!rules_.biOption && p.bi == 0) {
        const Geometry& g = *rules_.geometry;
        const Bits mirrorRed = g.Mirror(red);
        const Bits mirrorYellow = g.Mirror(yellow);
        mirrored = MirrorFirst(red, yellow, mirrorRed, mirrorYellow);
        if (mirrored) {
            red = mirrorRed;
            yellow = mirrorYellow;
        }
    }
    return KeyOf(red, yellow, p.bi, Turn(p.kind, p.side));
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
    const Bits mine = FourCells(g, p.Colour(me), p.bi) & future;
    const Bits theirs = FourCells(g, p.Colour(Opposite(me)), p.bi) & future;
    if (!rules_.biOption && !rules_.loseMode && g.depth % 2 == 0 && IsPlain(p)) {
        return ParityEstimate(mine, theirs, g.cells & ~g.oddDepths, p.stones % 2 == 0);
    }
    return Estimate(std::popcount(mine), std::popcount(theirs), rules_.loseMode);
}

int Search::Chance(const Position& p, int alpha, int beta, int depth)
{
    if (!rules_.biOption) {
        return Negamax(p, alpha, beta, depth);
    }
    if (rules_.chanceAgainst != 0) {
        return AdverseChance(p, alpha, beta, depth);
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

// The worse of both pawns for the colour chance works against, the better for the other.
int Search::AdverseChance(const Position& p, int alpha, int beta, int depth)
{
    const int normal = Negamax(p, alpha, beta, depth);
    Position withBi = p;
    withBi.kind = kBi;
    if (p.side == rules_.chanceAgainst) {
        if (normal <= alpha || stopped) {
            return normal;
        }
        return std::min(normal, Negamax(withBi, alpha, std::min(beta, normal), depth));
    }
    if (normal >= beta || stopped) {
        return normal;
    }
    return std::max(normal, Negamax(withBi, std::max(alpha, normal), beta, depth));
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
    return CutoffAmong(moves, beta, depth, [&](Bits cell) {
        Position child = p;
        Play(child, cell);
        bool mirrored = false;
        return Key(child, mirrored);
    });
}

template <class ChildKey>
std::optional<int> Search::CutoffAmong(Bits moves, int beta, int depth, ChildKey childKey) const
{
    const int childDepth = depth == kExactDepth ? depth : depth - 1;
    // Every child's line is asked for before the first is read, so that the
    // fetches overlap instead of following each other.
    std::array<std::uint64_t, 8> keys{};
    int count = 0;
    for (Bits rest = moves; rest != 0; rest &= rest - 1) {
        keys[count] = childKey(rest & -rest);
        table_.Prefetch(keys[count++]);
    }
    for (int i = 0; i < count; ++i) {
        const std::optional<TranspositionTable::Entry> entry = table_.Find(keys[i]);
        if (entry && entry->depth >= childDepth && entry->bound != TranspositionTable::kLower &&
            -entry->value >= beta) {
            return -entry->value;
        }
    }
    return std::nullopt;
}

// Step 1: counts the node and, now and then, looks at the clock and the limits.
bool Search::Enter()
{
    if ((++nodes & 1023) == 0) {
        CheckLimits();
    }
    return !stopped;
}

// Step 2: a move that makes a four ends the game at once. Returns the cell of
// one that wins for the mover (0 when none) and leaves in `losing` those that
// make a four for the other side (or for the mover, in the lose mode).
Bits Search::WinningFour(const Position& p, Bits moves, Bits& losing) const
{
    const Geometry& g = *rules_.geometry;
    const Bits fours = p.kind == kBi ? (CompletingCells(g, p.red) | CompletingCells(g, p.yellow)) & moves
                                     : FourCells(g, p.Colour(p.kind), p.bi) & moves;
    losing = 0;
    for (Bits rest = fours; rest != 0; rest &= rest - 1) {
        const Bits cell = rest & -rest;
        Position after = p;
        Play(after, cell);
        if ((FourWinner(g, after) == p.side) != rules_.loseMode) {
            return cell;
        }
        losing |= cell;
    }
    return 0;
}

// Step 3: any other move draws when it empties both counters or fills the board.
bool Search::NextMoveDraws(const Position& p) const
{
    const int redAfter = p.redSupply - (p.kind == kRed ? 1 : 0);
    const int yellowAfter = p.yellowSupply - (p.kind == kRed ? 0 : 1);
    return (redAfter == 0 && yellowAfter == 0) || p.stones + 1 == std::popcount(rules_.geometry->cells);
}

// Step 4: without bi pawns the other side's four next move must be blocked and
// never made playable, and the game cannot end before the other side's or
// the mover's next pawn: the moves left and the bounds they allow.
std::optional<int> Search::ForcedMoves(const Position& p, Node& node) const
{
    const int ply = p.stones + 1;
    node.low = -Decided(ply + 1);
    node.high = Decided(ply + 1);
    if (rules_.biOption || p.kind == kBi) {
        return std::nullopt;
    }
    if (rules_.loseMode) {
        node.low = -Decided(ply + 2);
        return std::nullopt;
    }
    const Geometry& g = *rules_.geometry;
    const Bits theirs = FourCells(g, p.Colour(Opposite(p.side)), p.bi) & ~p.reach;
    if (const Bits forced = node.moves & theirs; forced != 0) {
        if (std::popcount(forced) > 1) {
            return -Decided(ply + 1);
        }
        node.moves = forced;
    }
    node.moves &= ~(theirs >> 1);
    if (node.moves == 0) {
        return -Decided(ply + 1);
    }
    node.hint = node.moves;
    node.low = -Decided(ply + 3);
    node.high = Decided(ply + 2);
    return std::nullopt;
}

// Steps 2 to 6, what a node settles before it looks at the table: its value
// when they decide it, else the moves to search within a narrowed window.
std::optional<int> Search::Prepare(const Position& p, Node& node) const
{
    node.moves = Landings(*rules_.geometry, p);
    node.hint = node.moves;
    if (node.moves == 0) {
        return 0;  // stuck: nothing can be played and nothing was decided
    }
    const int ply = p.stones + 1;
    Bits losing = 0;
    if (const Bits win = WinningFour(p, node.moves, losing); win != 0) {
        node.hint = win;
        return Decided(ply);
    }
    node.moves &= ~losing;
    if (node.moves == 0) {
        return -Decided(ply);
    }
    node.hint = node.moves;
    if (NextMoveDraws(p)) {
        return 0;
    }
    if (const std::optional<int> value = ForcedMoves(p, node)) {
        return value;
    }
    if (const std::optional<int> value = NarrowWindow(node)) {
        return value;
    }
    // Step 6: the horizon.
    if (Reaches(p, node.depth)) {
        node.depth = kExactDepth;
    }
    if (node.depth <= 0) {
        return std::clamp(Evaluate(p), node.low, node.high);
    }
    return std::nullopt;
}

// Step 5: the window narrowed to what the game's length allows; the value
// when it closes.
std::optional<int> Search::NarrowWindow(Node& node)
{
    if (node.beta > node.high) {
        node.beta = node.high;
        if (node.alpha >= node.beta) {
            return node.beta;
        }
    }
    if (node.alpha < node.low) {
        node.alpha = node.low;
        if (node.alpha >= node.beta) {
            return node.alpha;
        }
    }
    return std::nullopt;
}

// Step 7: the table's entry for the node. Gives the remembered best move, and
// narrows the window when `cut` and the entry is deep enough; the value when
// the window closes.
std::optional<int> Search::Probe(Node& node, bool cut) const
{
    const std::optional<TranspositionTable::Entry> entry = table_.Find(node.key);
    if (!entry) {
        return std::nullopt;
    }
    node.ttMove = entry->move >= 0 && node.mirrored ? rules_.geometry->MirrorBit(entry->move) : entry->move;
    if (!cut || entry->depth < node.depth) {
        return std::nullopt;
    }
    if (entry->bound == TranspositionTable::kExact) {
        return entry->value;
    }
    if (entry->bound == TranspositionTable::kLower) {
        node.alpha = std::max(node.alpha, static_cast<int>(entry->value));
    } else {
        node.beta = std::min(node.beta, static_cast<int>(entry->value));
    }
    if (node.alpha >= node.beta) {
        return entry->bound == TranspositionTable::kLower ? node.alpha : node.beta;
    }
    return std::nullopt;
}

// Step 10: every move in order, until one reaches beta. Returns the best value
// and its move, the value 0 when stopped.
int Search::SearchMoves(const Position& p, Node& node, int& bestMove)
{
    const MoveSorter sorter(rules_, p, node.moves, node.ttMove);
    const int childDepth = node.depth == kExactDepth ? node.depth : node.depth - 1;
    const auto play = [&p](Bits cell) {
        Position child = p;
        Play(child, cell);
        return child;
    };
    const auto value = [&](const Position& child) {
        return ChildValue(p.side, child, node.alpha, node.beta, childDepth);
    };
    const auto key = [this](const Position& child) {
        bool mirrored = false;
        return Key(child, mirrored);
    };
    return SearchInOrder(sorter, node, p.stones < kSharedPlies && p.kind != kBi, play, value, key, bestMove);
}

bool Search::Take(Node& node, int found, Bits cell, int& best, int& bestMove) const
{
    if (stopped) {
        return true;
    }
    if (found > best) {
        best = found;
        bestMove = BitIndex(cell);
    }
    if (found > node.alpha) {
        node.alpha = found;
    }
    return node.alpha >= node.beta;
}

template <class Sorter, class PlayFn, class ValueFn, class KeyFn>
int Search::SearchInOrder(const Sorter& sorter, Node& node, bool mayShare, PlayFn play, ValueFn value,
                          KeyFn key, int& bestMove)
{
    int best = -kInfinity;
    if (busy_ != nullptr && mayShare) {
        return SearchSharing(sorter, node, play, value, key, best, bestMove);
    }
    for (const auto& [cell, order] : sorter) {
        if (Take(node, value(play(cell)), cell, best, bestMove)) {
            return Settled(best);
        }
    }
    return best;
}

// With other threads, a move one of them is searching waits until the others
// are done: by then its value is likely in the table.
template <class Sorter, class PlayFn, class ValueFn, class KeyFn>
int Search::SearchSharing(const Sorter& sorter, Node& node, PlayFn& play, ValueFn& value, KeyFn& key,
                          int& best, int& bestMove)
{
    std::array<Bits, 8> deferred{};
    int deferredCount = 0;
    bool first = true;
    for (const auto& [cell, order] : sorter) {
        const auto child = play(cell);
        if (std::exchange(first, false)) {
            if (Take(node, value(child), cell, best, bestMove)) {
                return Settled(best);
            }
            continue;
        }
        const std::uint64_t childKey = key(child);
        if (busy_->Busy(childKey)) {
            deferred[deferredCount++] = cell;
            continue;
        }
        busy_->Enter(childKey);
        const bool decided = Take(node, value(child), cell, best, bestMove);
        busy_->Leave(childKey);
        if (decided) {
            return Settled(best);
        }
    }
    for (int i = 0; i < deferredCount; ++i) {
        if (Take(node, value(play(deferred[i])), deferred[i], best, bestMove)) {
            return Settled(best);
        }
    }
    return best;
}

// Step 11: what the node found, for later visits and later searches.
void Search::Store(const Node& node, int alphaIn, int best, int bestMove, std::uint64_t work)
{
    TranspositionTable::Entry entry;
    entry.key = node.key;
    entry.value = static_cast<std::int16_t>(best);
    entry.bound = best <= alphaIn     ? TranspositionTable::kUpper
                  : best >= node.beta ? TranspositionTable::kLower
                                      : TranspositionTable::kExact;
    entry.depth = static_cast<std::uint8_t>(node.depth);
    entry.move = static_cast<std::int16_t>(
        node.mirrored && bestMove >= 0 ? rules_.geometry->MirrorBit(bestMove) : bestMove);
    entry.work = static_cast<std::uint8_t>(std::bit_width(work));
    table_.Store(entry);
}

int Search::Negamax(const Position& p, int alpha, int beta, int depth)
{
    if (plainNodes_ && IsPlain(p)) {
        const PlainPosition plain = PlainOf(p);
        return rules_.geometry->lines == ColumnShape::kLineCount
                   ? PlainNegamax<ColumnShape>(plain, alpha, beta, depth)
                   : PlainNegamax<RowShape>(plain, alpha, beta, depth);
    }
    const std::uint64_t nodesBefore = nodes;
    if (!Enter()) {
        return 0;
    }
    Node node{.alpha = alpha, .beta = beta, .depth = depth};
    // The table's line is on its way while the first steps look at the board.
    node.key = Key(p, node.mirrored);
    table_.Prefetch(node.key);
    if (const std::optional<int> value = Prepare(p, node)) {
        return *value;
    }
    if (const std::optional<int> value = Probe(node, true)) {
        return *value;
    }
    // Step 8: early in a game, a child the table knows to refute the node.
    if (!rules_.biOption && p.kind != kBi && p.stones < kChildProbePlies) {
        if (const std::optional<int> cutoff = ChildCutoff(p, node.moves, node.beta, node.depth)) {
            return *cutoff;
        }
    }
    const int alphaIn = node.alpha;
    int bestMove = -1;
    const int best = SearchMoves(p, node, bestMove);
    if (stopped) {
        return 0;
    }
    Store(node, alphaIn, best, bestMove, nodes - nodesBefore);
    return best;
}

Search::PlainPosition Search::PlainUnmirrored(const Position& p)
{
    return {
        .own = p.Colour(p.kind), .other = p.Colour(Opposite(p.kind)), .reach = p.reach, .stones = p.stones};
}

Search::PlainPosition Search::PlainOf(const Position& p) const
{
    const Geometry& g = *rules_.geometry;
    PlainPosition plain = PlainUnmirrored(p);
    plain.mirrorOwn = g.Mirror(plain.own);
    plain.mirrorOther = g.Mirror(plain.other);
    return plain;
}

// Negamax's steps for the classic game's positions, on two words a position.
template <class S>
FAST_COUNT int Search::PlainNegamax(const PlainPosition& p, int alpha, int beta, int depth)
{
    const std::uint64_t nodesBefore = nodes;
    if (!Enter()) {
        return 0;
    }
    Node node{.alpha = alpha, .beta = beta, .depth = depth};
    node.key = PlainKey<S>(p, node.mirrored);
    table_.Prefetch(node.key);
    if (const std::optional<int> value = PlainPrepare<S>(p, node)) {
        return *value;
    }
    if (const std::optional<int> value = Probe(node, true)) {
        return *value;
    }
    if (p.stones < kChildProbePlies) {
        const auto childKey = [&](Bits cell) {
            bool mirrored = false;
            return PlainKey<S>(PlainChild<S>(p, cell), mirrored);
        };
        if (const std::optional<int> cutoff = CutoffAmong(node.moves, node.beta, node.depth, childKey)) {
            return *cutoff;
        }
    }
    const int alphaIn = node.alpha;
    int bestMove = -1;
    const int best = PlainSearchMoves<S>(p, node, bestMove);
    if (stopped) {
        return 0;
    }
    Store(node, alphaIn, best, bestMove, nodes - nodesBefore);
    return best;
}

template <class S>
Search::PlainPosition Search::PlainChild(const PlainPosition& p, Bits cell)
{
    return {p.other,        p.own | cell, p.mirrorOther, p.mirrorOwn | S::MirrorOf(cell),
            p.reach | cell, p.stones + 1};
}

template <class S>
std::uint64_t Search::PlainKey(const PlainPosition& p, bool& mirrored) const
{
    const bool redMoves = (p.stones & 1) == 0;
    Bits red = redMoves ? p.own : p.other;
    Bits yellow = redMoves ? p.other : p.own;
    const Bits mirrorRed = redMoves ? p.mirrorOwn : p.mirrorOther;
    const Bits mirrorYellow = redMoves ? p.mirrorOther : p.mirrorOwn;
    mirrored = MirrorFirst(red, yellow, mirrorRed, mirrorYellow);
    if (mirrored) {
        red = mirrorRed;
        yellow = mirrorYellow;
    }
    const int colour = redMoves ? kRed : kYellow;
    return KeyOf(red, yellow, 0, Turn(colour, colour));
}

// Steps 2 to 6: a four of the mover's wins at once, and nothing else can.
template <class S>
FAST_COUNT std::optional<int> Search::PlainPrepare(const PlainPosition& p, Node& node) const
{
    Bits moves = (p.reach + S::kBottom) & S::kBoard;
    if (moves == 0) {
        return 0;
    }
    const int ply = p.stones + 1;
    if ((S::Fours(p.own) & moves) != 0) {
        return Decided(ply);
    }
    if (ply == S::kCells) {
        return 0;
    }
    const Bits theirs = S::Fours(p.other) & ~p.reach;
    if (const Bits forced = moves & theirs; forced != 0) {
        if (std::popcount(forced) > 1) {
            return -Decided(ply + 1);
        }
        moves = forced;
    }
    moves &= ~(theirs >> 1);
    if (moves == 0) {
        return -Decided(ply + 1);
    }
    node.moves = moves;
    node.low = -Decided(ply + 3);
    node.high = Decided(ply + 2);
    if (const std::optional<int> value = NarrowWindow(node)) {
        return value;
    }
    if (node.depth >= S::kCells - p.stones) {
        node.depth = kExactDepth;
    }
    if (node.depth <= 0) {
        const Bits future = S::kBoard & ~p.reach;
        const Bits mine = S::Fours(p.own) & future;
        const Bits theirsLeft = S::Fours(p.other) & future;
        if constexpr (S::kLineDepth % 2 == 0) {
            return std::clamp(ParityEstimate(mine, theirsLeft, S::kEvenDepths, p.stones % 2 == 0), node.low,
                              node.high);
        }
        return std::clamp(Estimate(std::popcount(mine), std::popcount(theirsLeft), false), node.low,
                          node.high);
    }
    return std::nullopt;
}

template <class S>
FAST_COUNT int Search::PlainSearchMoves(const PlainPosition& p, Node& node, int& bestMove)
{
    MoveSorter sorter;
    const Bits future = S::kBoard & ~p.reach;
    for (Bits rest = node.moves; rest != 0; rest &= rest - 1) {
        const Bits cell = rest & -rest;
        int order = -S::CentreRank(cell);
        if (BitIndex(cell) == node.ttMove) {
            order += kRememberedWeight;
        } else {
            order += std::popcount(S::Fours(p.own | cell) & future & ~cell) * kThreatWeight;
        }
        sorter.Add(cell, order);
    }
    const int childDepth = node.depth == kExactDepth ? node.depth : node.depth - 1;
    const auto play = [&p](Bits cell) { return PlainChild<S>(p, cell); };
    const auto value = [&](const PlainPosition& child) {
        return -PlainNegamax<S>(child, -node.beta, -node.alpha, childDepth);
    };
    const auto key = [this](const PlainPosition& child) {
        bool mirrored = false;
        return PlainKey<S>(child, mirrored);
    };
    return SearchInOrder(sorter, node, p.stones < kSharedPlies, play, value, key, bestMove);
}

// The root's moves once its first steps have not decided it. The table gives
// it only its move: the root must name one.
template <class MovesFn>
int Search::RootMoves(Node& node, std::uint64_t nodesBefore, int& bestBit, MovesFn searchMoves)
{
    Probe(node, false);
    const int alphaIn = node.alpha;
    int bestMove = -1;
    const int best = searchMoves(node, bestMove);
    if (bestMove >= 0) {
        bestBit = bestMove;
    }
    if (stopped) {
        return 0;
    }
    Store(node, alphaIn, best, bestMove, nodes - nodesBefore);
    return best;
}

// Root's steps on the fast nodes: most small solves are over within a few
// nodes, whose cost the root's general steps would otherwise double. It names
// the move the general steps name.
template <class S>
FAST_COUNT int Search::PlainRoot(PlainPosition p, Node& node, int& bestBit)
{
    const std::uint64_t nodesBefore = nodes - 1;
    // The mirror image only once the first steps leave the root undecided, as
    // most of the smallest solves' do not.
    if (const std::optional<int> prepared = PlainPrepare<S>(p, node)) {
        const Bits landings = (p.reach + S::kBottom) & S::kBoard;
        const Bits wins = S::Fours(p.own) & landings;
        const Bits hint = node.moves != 0 ? node.moves : wins != 0 ? wins : landings;
        bestBit = hint != 0 ? BitIndex(hint & -hint) : -1;
        return *prepared;
    }
    bestBit = BitIndex(node.moves & -node.moves);
    const Geometry& g = *rules_.geometry;
    p.mirrorOwn = g.Mirror(p.own);
    p.mirrorOther = g.Mirror(p.other);
    node.key = PlainKey<S>(p, node.mirrored);
    return RootMoves(node, nodesBefore, bestBit,
                     [&](Node& root, int& bestMove) { return PlainSearchMoves<S>(p, root, bestMove); });
}

int Search::Root(const Position& p, int alpha, int beta, int depth, int& bestBit)
{
    const std::uint64_t nodesBefore = nodes;
    bestBit = -1;
    if (!Enter()) {
        return 0;
    }
    // The root must name a move: it takes no cutoff from the table, only its move.
    Node node{.alpha = alpha, .beta = beta, .depth = depth};
    if (plainNodes_ && IsPlain(p)) {
        return rules_.geometry->lines == ColumnShape::kLineCount
                   ? PlainRoot<ColumnShape>(PlainUnmirrored(p), node, bestBit)
                   : PlainRoot<RowShape>(PlainUnmirrored(p), node, bestBit);
    }
    const std::optional<int> prepared = Prepare(p, node);
    bestBit = node.hint != 0 ? BitIndex(node.hint & -node.hint) : -1;
    if (prepared) {
        return *prepared;
    }
    node.key = Key(p, node.mirrored);
    return RootMoves(node, nodesBefore, bestBit,
                     [&](Node& root, int& bestMove) { return SearchMoves(p, root, bestMove); });
}

int Search::SharedRoot(const Position& p, int alpha, int beta, int& bestBit)
{
    if (helpers_ == 0) {
        return Root(p, alpha, beta, kExactDepth, bestBit);
    }
    // Most rounds are over before threads would be worth starting: each is
    // tried alone first, and what it found stays in the table for the race.
    const std::uint64_t limit = nodeLimit_;
    nodeLimit_ = std::min(limit, nodes + aloneNodes_);
    const int value = Root(p, alpha, beta, kExactDepth, bestBit);
    nodeLimit_ = limit;
    if (!stopped || nodes >= limit) {
        return value;
    }
    stopped = false;
    CheckLimits();
    return stopped ? 0 : RaceRoot(p, alpha, beta, bestBit);
}

int Search::RaceRoot(const Position& p, int alpha, int beta, int& bestBit)
{
    std::stop_source round;
    std::mutex finishing;
    std::optional<std::pair<int, int>> result;  // the value and the best move of the first to finish
    const auto race = [&](Search& search) {
        int bit = -1;
        const int value = search.Root(p, alpha, beta, kExactDepth, bit);
        if (!search.stopped) {
            const std::lock_guard lock(finishing);
            if (!result) {
                result = {value, bit};
            }
            round.request_stop();
        }
    };
    const auto busy = std::make_unique<BusyTable>();
    std::vector<std::unique_ptr<Search>> helpers;
    helpers.reserve(helpers_);
    for (int helper = 0; helper < helpers_; ++helper) {
        // Its constructor is private: make_unique cannot reach it.
        helpers.push_back(std::unique_ptr<Search>(new Search(*this, *busy, round.get_token())));
    }
    {
        std::vector<std::jthread> threads;
        for (const std::unique_ptr<Search>& helper : helpers) {
            try {
                threads.emplace_back([&race, &helper] { race(*helper); });
            } catch (const std::system_error&) {
                break;  // fewer threads only make the round slower
            }
        }
        round_ = round.get_token();
        busy_ = busy.get();
        race(*this);
        busy_ = nullptr;
        round_ = {};
        round.request_stop();  // the helpers too, when this search was stopped
    }
    for (const std::unique_ptr<Search>& helper : helpers) {
        nodes += helper->nodes;
    }
    stopped = !result;
    if (!result) {
        return 0;
    }
    bestBit = result->second;
    return result->first;
}

bool Search::Solve(const Position& p, bool weak, int& score, int& bestBit)
{
    const int most = DecidedValue(p.stones + 1);
    bestBit = -1;
    const bool solved = weak ? SolveWithin(p, std::max(-most, -1), std::min(most, 1), score, bestBit)
                             : SolveWithin(p, -most, most, score, bestBit);
    if (weak) {
        score = std::clamp(score, -1, 1);
    }
    return solved;
}

bool Search::SolveWithin(const Position& p, int low, int high, int& score, int& bestBit)
{
    int found = bestBit;  // a move proven worth at least `low`
    while (low < high) {
        int middle = low + (high - low) / 2;
        if (middle <= 0 && low / 2 < middle) {
            middle = low / 2;
        } else if (middle >= 0 && high / 2 > middle) {
            middle = high / 2;
        }
        int bit = -1;
        const int value = FloorDiv(SharedRoot(p, middle * kPoint, middle * kPoint + 1, bit), kPoint);
        if (stopped) {
            score = low;
            bestBit = found;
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
        if (progress_) {
            progress_(low, high);
        }
    }
    score = low;
    if (bestBit < 0) {
        Root(p, -kInfinity, kInfinity, 0, bestBit);
    }
    return true;
}

}  // namespace engine
