#include "engine/Analysis.h"

#include "engine/OpeningBook.h"
#include "engine/Opponent.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <system_error>
#include <utility>

namespace engine {

namespace {

// The estimates deepen one move at a time up to this depth, or until a round
// takes more nodes than this: past that the proofs are worth more.
constexpr int kEstimateDepth = 8;
constexpr std::uint64_t kEstimateNodes = 1 << 18;
// Each move's first try at a proof; a move that needs more waits for the
// others' first tries, then gets twice as many, and so on.
constexpr std::uint64_t kFirstBudget = 1 << 14;

int Sign(int x)
{
    return (x > 0) - (x < 0);
}

int RoundedPoints(int value)
{
    return static_cast<int>(std::lround(static_cast<double>(value) / Search::kPoint));
}

Verdict VerdictOf(int points)
{
    return points > 0 ? Verdict::Win : points < 0 ? Verdict::Loss : Verdict::Draw;
}

// One line's move while it is analysed. Bounds are in points, from the side
// dropping the pawn in hand.
struct Move {
    Bits cell = 0;
    Position child;
    bool ends = false;  // the drop decides the game
    int low = 0;
    int high = 0;
    std::optional<int> estimate;  // thousandths of a point
    // With the bi option: what the side is sure of and what it can hope for.
    std::optional<int> sure;
    std::optional<int> hoped;

    bool Exact() const { return low == high; }
    std::optional<int> ProvenSign() const
    {
        if (low > 0) {
            return 1;
        }
        if (high < 0) {
            return -1;
        }
        if (low == 0 && high == 0) {
            return 0;
        }
        return std::nullopt;
    }
    void ProveSign(int sign)
    {
        if (sign > 0) {
            low = std::max(low, 1);
        } else if (sign < 0) {
            high = std::min(high, -1);
        } else {
            low = high = 0;
        }
    }
};

class Analyser {
public:
    Analyser(TranspositionTable& table, const Setup& setup, const AnalysisOptions& options,
             const std::stop_token& stop, const ValuesReport& report)
        : table_(table), options_(options), stop_(stop),
          report_(report), rules_{&Geometry::For(setup.magnet), setup.loseMode, setup.biOption},
          root_(FromSetup(setup))
    {
    }

    MoveValues Run();

private:
    void ListMoves();
    void FromBook();
    void Estimate();
    template <class Settled, class Attempt>
    void InRounds(Settled settled, Attempt attempt);
    void Prove();
    void ProveWhateverChance();
    bool Stopped() const { return stop_.stop_requested(); }

    std::optional<int> SolveChild(const Rules& rules, const Position& child, int low, int high,
                                  std::uint64_t nodes);
    // A move's value from the side dropping, given the child's from its own mover.
    int FromMover(const Position& child, int childValue) const
    {
        return child.side == root_.side ? childValue : -childValue;
    }
    std::optional<int> ChanceBound(const Move& move, int against, std::uint64_t nodes);

    MoveValue ValueOf(const Move& move) const;
    int MovePawns(const Move& move, int points) const;
    MoveValues Values(bool final) const;
    void Report(bool final);

    TranspositionTable& table_;
    AnalysisOptions options_;
    std::stop_token stop_;
    const ValuesReport& report_;
    Rules rules_;
    Position root_;
    std::vector<Move> moves_;
    std::optional<MoveValues> reported_;
};

void Analyser::ListMoves()
{
    const Geometry& g = *rules_.geometry;
    for (Bits rest = Landings(g, root_); rest != 0; rest &= rest - 1) {
        Move move;
        move.cell = rest & -rest;
        move.child = root_;
        Play(move.child, move.cell);
        const int most = DecidedValue(root_.stones + 1);
        move.low = -most;
        move.high = most;
        const Result result = ResultAfter(g, move.child);
        if (result != Result::None) {
            move.ends = true;
            int value = 0;
            if (result != Result::Draw) {
                const int winner = result == Result::RedFour ? kRed : kYellow;
                value = DecidedValue(move.child.stones);
                value = (winner == root_.side) != rules_.loseMode ? value : -value;
            }
            move.low = move.high = value;
        }
        moves_.push_back(move);
    }
}

// The books hold, for positions of the win mode without option, a move that
// keeps the game's value: the position's own move, and each move's child.
void Analyser::FromBook()
{
    const Geometry& g = *rules_.geometry;
    if (rules_.loseMode || rules_.biOption) {
        return;
    }
    const bool vertical = g.magnet == Magnet::Bas || g.magnet == Magnet::Haut;
    const OpeningBook& book = vertical ? OpeningBook::Classic() : OpeningBook::Sideways();
    const std::optional<BookMove> own = book.MoveFor(root_);
    for (Move& move : moves_) {
        if (move.ends) {
            continue;
        }
        if (own && g.LineOfBit(std::countr_zero(move.cell)) + 1 == own->line) {
            move.ProveSign(own->value);
        } else if (own && own->value <= 0) {
            move.high = std::min(move.high, own->value);  // no move is worth more than the position
        }
        if (const std::optional<BookMove> reply = book.MoveFor(move.child)) {
            move.ProveSign(FromMover(move.child, reply->value));
        }
    }
}

void Analyser::Estimate()
{
    for (int depth = 1; depth <= kEstimateDepth; ++depth) {
        Search search(table_, rules_, root_);
        search.SetLimits(std::chrono::steady_clock::time_point::max(), stop_);
        std::vector<std::pair<Move*, int>> found;
        for (Move& move : moves_) {
            if (!move.Exact()) {
                found.emplace_back(&move, search.MoveValue(root_, move.cell, depth));
            }
        }
        if (search.stopped || found.empty()) {
            return;
        }
        // Without chance, a search that reaches every game's end is a proof.
        const bool proven = !rules_.biOption && !options_.tornadoDue && search.Reaches(root_, depth);
        for (const auto& [move, value] : found) {
            move->estimate = value;
            if (proven) {
                move->low = move->high = value / Search::kPoint;
            }
        }
        Report(false);
        if (proven || search.nodes > kEstimateNodes) {
            return;
        }
    }
}

std::optional<int> Analyser::SolveChild(const Rules& rules, const Position& child, int low, int high,
                                        std::uint64_t nodes)
{
    Search search(table_, rules, child);
    search.SetLimits(std::chrono::steady_clock::time_point::max(), stop_);
    search.SetNodeLimit(nodes);
    search.SetThreads(options_.threads);
    int score = 0;
    int bit = -1;
    if (!search.SolveWithin(child, low, high, score, bit)) {
        return std::nullopt;
    }
    return score;
}

// Tries `attempt` on every move `settled` leaves, in rounds whose node budget
// doubles, until every move is settled or a stop is requested: a hard move
// holds up none of the others. An attempt says whether it found something.
template <class Settled, class Attempt>
void Analyser::InRounds(Settled settled, Attempt attempt)
{
    for (std::uint64_t budget = kFirstBudget; !Stopped() && !std::ranges::all_of(moves_, settled);
         budget *= 2) {
        for (Move& move : moves_) {
            if (!settled(move) && !Stopped() && attempt(move, budget)) {
                Report(false);
            }
        }
    }
}

// The sign of every move by a weak solve, then every move's exact value.
void Analyser::Prove()
{
    InRounds([](const Move& move) { return move.ProvenSign().has_value(); },
             [this](Move& move, std::uint64_t budget) {
                 // The signs only, within what is known already: a move that
                 // cannot win needs a single null-window test.
                 const int low = std::max(move.low, -1);
                 const int high = std::min(move.high, 1);
                 const bool same = move.child.side == root_.side;
                 const std::optional<int> sign =
                     SolveChild(rules_, move.child, same ? low : -high, same ? high : -low, budget);
                 if (sign) {
                     move.ProveSign(FromMover(move.child, std::clamp(*sign, -1, 1)));
                 }
                 return sign.has_value();
             });
    InRounds([](const Move& move) { return move.Exact(); },
             [this](Move& move, std::uint64_t budget) {
                 const bool same = move.child.side == root_.side;
                 const int low = same ? move.low : -move.high;
                 const int high = same ? move.high : -move.low;
                 const std::optional<int> value = SolveChild(rules_, move.child, low, high, budget);
                 if (value) {
                     move.low = move.high = FromMover(move.child, *value);
                 }
                 return value.has_value();
             });
}

// The move's value when chance brings, after it, the pawn worse for `against`
// (the worst for the side dropping when it is that side, the best otherwise):
// its child with the pawn due and with a bi pawn, each solved exactly.
std::optional<int> Analyser::ChanceBound(const Move& move, int against, std::uint64_t nodes)
{
    Rules rules = rules_;
    rules.chanceAgainst = against;
    const int most = DecidedValue(move.child.stones + 1);
    std::optional<int> bound;
    Position withBi = move.child;
    withBi.kind = kBi;
    for (const Position& child : {move.child, withBi}) {
        const std::optional<int> value = SolveChild(rules, child, -most, most, nodes);
        if (!value) {
            return std::nullopt;
        }
        const int mine = FromMover(child, *value);
        bound = !bound ? mine : against == root_.side ? std::min(*bound, mine) : std::max(*bound, mine);
    }
    return bound;
}

// With the bi option a value is proven only when it holds whatever pawns come:
// what the side is sure of and what it can hope for, when they agree.
void Analyser::ProveWhateverChance()
{
    InRounds([](const Move& move) { return move.ends || move.hoped.has_value(); },
             [this](Move& move, std::uint64_t budget) {
                 if (!move.sure) {
                     move.sure = ChanceBound(move, root_.side, budget);
                 }
                 if (move.sure && !move.hoped) {
                     move.hoped = ChanceBound(move, Opposite(root_.side), budget);
                 }
                 if (!move.hoped) {
                     return false;
                 }
                 move.low = std::max(move.low, *move.sure);
                 move.high = std::min(move.high, *move.hoped);
                 return true;
             });
}

int Analyser::MovePawns(const Move& move, int points) const
{
    if (move.ends) {
        return 1;
    }
    const int childPoints = move.child.side == root_.side ? points : -points;
    const int next = PawnsToEnd(childPoints, move.child.stones, rules_.loseMode);
    if (move.child.side == root_.side) {
        return 1 + next;
    }
    // The other side drops next: its pawns, but for the last when it ends the game.
    const bool theyEnd = (childPoints > 0) != rules_.loseMode;
    return 1 + next - (theyEnd ? 1 : 0);
}

MoveValue Analyser::ValueOf(const Move& move) const
{
    MoveValue value;
    value.line = rules_.geometry->LineOfBit(std::countr_zero(move.cell)) + 1;
    if (options_.tornadoDue) {
        if (move.estimate) {
            value.points = RoundedPoints(*move.estimate);
            value.verdict = VerdictOf(value.points);
        } else if (move.ends) {
            value.points = move.low;
            value.verdict = VerdictOf(value.points);
        }
    } else if (const std::optional<int> sign = move.ProvenSign()) {
        value.proven = true;
        value.exact = move.Exact() && (!rules_.biOption || move.ends);
        const int estimated = move.estimate ? RoundedPoints(*move.estimate) : 0;
        value.points = move.Exact() ? move.low : Sign(estimated) == *sign ? estimated : 0;
        value.verdict = VerdictOf(*sign);
    } else if (move.estimate) {
        value.points = RoundedPoints(*move.estimate);
        value.verdict = VerdictOf(value.points);
    }
    if (value.points != 0 && value.verdict != Verdict::Unknown) {
        value.pawns = MovePawns(move, value.points);
    }
    return value;
}

MoveValues Analyser::Values(bool final) const
{
    MoveValues values;
    values.final = final;
    for (const Move& move : moves_) {
        values.moves.push_back(ValueOf(move));
    }
    return values;
}

void Analyser::Report(bool final)
{
    MoveValues values = Values(final);
    if (reported_ && *reported_ == values) {
        return;
    }
    reported_ = values;
    if (report_ && !Stopped()) {
        report_(values);
    }
}

MoveValues Analyser::Run()
{
    ListMoves();
    if (!options_.tornadoDue) {
        FromBook();
    }
    Report(false);
    Estimate();
    if (!options_.tornadoDue) {
        if (rules_.biOption) {
            ProveWhateverChance();
        } else {
            Prove();
        }
    }
    if (!Stopped()) {
        Report(true);
    }
    return Values(!Stopped());
}

}  // namespace

int PawnsToEnd(int points, int stones, bool loseMode)
{
    // The two plies worth |points|: an odd one and the even one after it.
    const int odd = Plateau::kCells + 1 - 2 * std::abs(points);
    const bool moverEnds = (points > 0) != loseMode;
    const int endersParity = moverEnds ? (stones + 1) % 2 : stones % 2;
    const int ply = endersParity == 1 ? odd : odd + 1;
    return moverEnds ? (ply - stones + 1) / 2 : (ply - stones) / 2;
}

MoveValues AnalyseMoves(TranspositionTable& table, const Setup& setup, const AnalysisOptions& options,
                        const std::stop_token& stop, const ValuesReport& report)
{
    return Analyser(table, setup, options, stop, report).Run();
}

namespace {

// The analysis yields the processor to the window and the computer opponent:
// its thread, and the helpers its searches start, which inherit the niceness.
void YieldToTheGame()
{
    constexpr int kNicer = 10;
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), getpriority(PRIO_PROCESS, 0) + kNicer);
}

}  // namespace

Analysis::Analysis(TableMemory memory) : memory_(std::move(memory))
{
}

Analysis::~Analysis()
{
    Stop();
}

bool Analysis::Start(const Setup& setup, const AnalysisOptions& options, ValuesReport report)
{
    Stop();
    if (!table_) {
        table_ = TranspositionTable::Largest(Opponent::kTableBits, Opponent::kSmallestTableBits, memory_);
    }
    if (!table_) {
        return false;
    }
    try {
        worker_ =
            std::jthread([this, setup, options, report = std::move(report)](const std::stop_token& stop) {
                YieldToTheGame();
                AnalyseMoves(*table_, setup, options, stop, report);
            });
    } catch (const std::system_error&) {
        return false;  // no thread to be had: no analysis, the game goes on
    }
    return true;
}

void Analysis::Stop()
{
    if (worker_.joinable()) {
        worker_.request_stop();
        worker_.join();
    }
}

std::size_t Analysis::TableBytes() const
{
    return table_ ? table_->Bytes() : 0;
}

}  // namespace engine
