#include "engine/Opponent.h"

#include "engine/OpeningBook.h"
#include "engine/Search.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <optional>
#include <random>
#include <thread>
#include <vector>

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

// The weaker levels search every move to a fixed depth and then pick among
// them at random, the better moves the likelier (a softmax whose temperature is
// in thousandths of a point), or now and then a move at random: one that does
// not lose at once, or for the beginner any move at all, so that a careful
// child beats it.
struct Style {
    int depth;
    double temperature;
    int blunderPercent;
    bool blunderAnyMove;
};

Style StyleOf(Level level)
{
    switch (level) {
    case Level::Debutant:
        return {1, 2500, 20, true};
    case Level::Moyen:
        return {4, 700, 5, false};
    case Level::Fort:
    case Level::Expert:
        break;
    }
    return {8, 120, 0, false};
}

int LineNumber(const Geometry& g, int bit)
{
    return bit < 0 ? 0 : g.LineOfBit(bit) + 1;
}

int Points(int value)
{
    return static_cast<int>(std::lround(static_cast<double>(value) / Search::kPoint));
}

// How far a search may go: to a point on the clock, or through a number of
// nodes that gives the same choice on every machine. Expert spends it in
// stages, each up to a share of the whole (in eighths).
struct Allowance {
    Clock::time_point start;
    std::chrono::milliseconds time;
    std::optional<std::uint64_t> nodes;

    static constexpr int kWhole = 8;

    void Grant(Search& search, int eighths, const std::stop_token& stop) const
    {
        if (nodes) {
            search.SetLimits(Clock::time_point::max(), stop);
            search.SetNodeLimit(*nodes / kWhole * eighths);
        } else {
            search.SetLimits(start + time * eighths / kWhole, stop);
        }
    }
};

// The exact solution, where the bi option leaves one: the sign of the game
// first, a move that keeps a win or a draw; then, with what is left, the exact
// value, which also finds the quickest win. `bit` is the best move found so
// far, `line` its line. None when the budget ran out before the sign.
std::optional<Choice> SolvedChoice(Search& search, const Rules& rules, const Position& root,
                                   const Allowance& allowance, const std::stop_token& stop, int bit, int line)
{
    const Geometry& g = *rules.geometry;
    allowance.Grant(search, 6, stop);
    int sign = 0;
    if (!search.Solve(root, true, sign, bit)) {
        return std::nullopt;
    }
    if (sign == 0) {
        return Choice{LineNumber(g, bit), 0, true};  // the move keeps the draw
    }
    // Within the sign: the quickest win, or the move that puts a loss off the
    // longest; failing that, the sign stays proven: by a move proven to win,
    // or in a loss by any move, one proven to lose no sooner than the bound
    // reached where there is one.
    allowance.Grant(search, Allowance::kWhole, stop);
    const int most = DecidedValue(root.stones + 1);
    int score = 0;
    if (sign < 0) {
        bit = -1;  // every move is worth at least -most: none has to prove it
    }
    if (sign > 0 ? search.SolveWithin(root, 1, most, score, bit)
                 : search.SolveWithin(root, -most, -1, score, bit)) {
        return Choice{LineNumber(g, bit), score, true};
    }
    return Choice{bit >= 0 ? LineNumber(g, bit) : line, sign, true};
}

Choice ExpertChoice(Search& search, const Rules& rules, const Position& root, const Allowance& allowance,
                    const std::stop_token& stop)
{
    const Geometry& g = *rules.geometry;
    Choice choice;
    int bit = -1;
    const int first = search.Root(root, -Search::kInfinity, Search::kInfinity, 1, bit);
    choice = {LineNumber(g, bit), Points(first), false};
    if (first == DecidedValue(root.stones + 1) * Search::kPoint) {
        choice.proven = true;  // a four at once: nothing is worth more
        return choice;
    }

    // A quick deepening search first, so that a move is ready; then an exact
    // solution; failing that, deeper searches with what is left of the budget.
    // The first search has an eighth: it runs on one thread, and on hard
    // positions of 8 to 12 pawns a longer solution keeps the value more often
    // than a deeper estimate (80 such positions on two cores: with a quarter,
    // 73 to 75 kept in five runs; with an eighth, 77 in two).
    int depth = 2;
    const auto deepen = [&](int eighths) {
        allowance.Grant(search, eighths, stop);
        for (;; ++depth) {
            const int value = search.Root(root, -Search::kInfinity, Search::kInfinity, depth, bit);
            if (search.stopped) {
                return false;
            }
            choice = {LineNumber(g, bit), Points(value), search.Reaches(root, depth)};
            if (choice.proven) {
                return true;
            }
        }
    };
    if (deepen(1) || stop.stop_requested()) {
        return choice;
    }
    if (!rules.biOption) {
        if (const std::optional<Choice> solved =
                SolvedChoice(search, rules, root, allowance, stop, bit, choice.line)) {
            return *solved;
        }
        if (stop.stop_requested()) {
            return choice;
        }
    }
    deepen(Allowance::kWhole);
    return choice;
}

Choice StyledChoice(Search& search, const Rules& rules, const Position& root, Level level, std::uint64_t seed)
{
    const Geometry& g = *rules.geometry;
    const Style style = StyleOf(level);
    struct Scored {
        Bits cell;
        int value;
    };
    std::vector<Scored> scored;
    bool proven = false;
    for (Bits rest = Landings(g, root); rest != 0; rest &= rest - 1) {
        scored.push_back({rest & -rest, 0});
    }
    for (int depth = 1; depth <= style.depth; ++depth) {
        std::vector<Scored> next = scored;
        for (Scored& move : next) {
            move.value = search.MoveValue(root, move.cell, depth);
        }
        if (search.stopped) {
            break;
        }
        scored = std::move(next);
        proven = search.Reaches(root, depth);
        if (proven) {
            break;
        }
    }

    std::mt19937_64 random(seed);
    const auto pick = [&](const std::vector<double>& weights) {
        std::discrete_distribution<std::size_t> draw(weights.begin(), weights.end());
        return scored[draw(random)];
    };
    const int best = std::max_element(scored.begin(), scored.end(), [](const Scored& a, const Scored& b) {
                         return a.value < b.value;
                     })->value;
    std::vector<double> weights;
    if (std::uniform_int_distribution<int>(0, 99)(random) < style.blunderPercent) {
        for (const Scored& move : scored) {
            const bool losesAtOnce = move.value <= -Search::kPoint / 2 && best > -Search::kPoint / 2;
            weights.push_back(style.blunderAnyMove || !losesAtOnce ? 1 : 0);
        }
    } else {
        for (const Scored& move : scored) {
            weights.push_back(std::exp((move.value - best) / style.temperature));
        }
    }
    const Scored chosen = pick(weights);
    return {LineNumber(g, std::countr_zero(chosen.cell)), Points(chosen.value), proven};
}

}  // namespace

struct Opponent::Impl {
    TableMemory memory;
    std::unique_ptr<TranspositionTable> table;
};

Opponent::Opponent(TableMemory memory) : impl_(std::make_unique<Impl>(Impl{std::move(memory), nullptr}))
{
}

bool Opponent::TakeTable()
{
    if (!impl_->table) {
        impl_->table = TranspositionTable::Largest(kTableBits, kSmallestTableBits, impl_->memory);
    }
    return impl_->table != nullptr;
}

bool Opponent::ShrinkTable()
{
    if (!impl_->table || impl_->table->Log2Entries() <= kSmallestTableBits) {
        return false;
    }
    const int bits = impl_->table->Log2Entries() - 1;
    impl_->table.reset();  // its memory first, for the smaller one to use
    impl_->table = TranspositionTable::Largest(bits, kSmallestTableBits, impl_->memory);
    return impl_->table != nullptr;
}

std::size_t Opponent::TableBytes() const
{
    return impl_->table ? impl_->table->Bytes() : 0;
}

Opponent::~Opponent() = default;

std::chrono::milliseconds Opponent::Budget(Level level)
{
    switch (level) {
    case Level::Debutant:
        return std::chrono::milliseconds(60);
    case Level::Moyen:
        return std::chrono::milliseconds(150);
    case Level::Fort:
        return std::chrono::milliseconds(400);
    case Level::Expert:
        break;
    }
    return std::chrono::milliseconds(1000);
}

Choice Opponent::Choose(const Setup& setup, Level level, std::uint64_t seed, const std::stop_token& stop)
{
    const auto start = Clock::now();
    if (!TakeTable()) {
        throw std::bad_alloc();
    }
    const Rules rules{&Geometry::For(setup.magnet), setup.loseMode, setup.biOption};
    const Position root = FromSetup(setup);
    if (Landings(*rules.geometry, root) == 0) {
        return {};
    }
    Search search(*impl_->table, rules, root);
    // Both cores where there are two; one under a node budget, so that a choice repeats.
    if (!nodeBudget_ && std::thread::hardware_concurrency() >= 2) {
        search.SetThreads(2);
    }
    // The searches stop a hundredth early: what they found still has to come
    // back from the threads, within the budget.
    const Allowance allowance{start, Budget(level) * 99 / 100, nodeBudget_};
    allowance.Grant(search, Allowance::kWhole, stop);
    if (level == Level::Expert) {
        if (const std::optional<BookMove> move = OpeningBook::Lookup(setup)) {
            return {move->line, move->value, true};
        }
        return ExpertChoice(search, rules, root, allowance, stop);
    }
    return StyledChoice(search, rules, root, level, seed);
}

}  // namespace engine
