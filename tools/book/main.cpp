// talvor4-book: generates an opening book of the win mode without the bi pawn.
// From the empty board it follows every answer of the other side and, for the
// side the book plays (red, then yellow), one move that keeps the game's value,
// until the position is one that a weak solution settles within --nodes nodes
// from an empty table: the Expert level solves those itself within its budget.
// The other side's positions on the way get a move too, from the values found
// after their answers, where they are not lost: the hint then keeps the value
// for a player facing the book's side. With --width W, every position of
// fewer than W pawns that is not lost gets a move too, whoever reached it;
// --from F leaves out those of fewer than F pawns, and --known BOOK takes the
// moves of an earlier book as they stand, so that a wider book is made layer
// by layer and a run cut short goes on from what it wrote. --minutes M stops
// taking positions after M minutes and writes the book so far, saying so.
// Threads share out the other side's answers; each has its own table, so which
// of several good moves a position gets may change from run to run.
// Writes the book on standard output; on standard error its figures, and each
// position as it is found ("+ " and the book's line), which a run cut short
// leaves behind.
#include "engine/OpeningBook.h"
#include "engine/Search.h"
#include "tools/common/CommandLine.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr const char* kUsage =
    "usage: talvor4-book [--magnet bas|gauche] [--nodes N] [--plies P] [--width W] [--from F]\n"
    "                    [--known BOOK] [--threads T] [--minutes M] > book\n"
    "  bas (the default): engine/book/classic.book, also played under the top magnet\n"
    "  gauche: engine/book/sideways.book, also played under the right magnet\n";

constexpr std::pair<std::string_view, Magnet> kMagnets[] = {{"bas", Magnet::Bas}, {"gauche", Magnet::Gauche}};
constexpr int kTableBits = 22;  // 64 MiB a thread: the solves along a line share much
constexpr std::size_t kKeptLeaves = 16;

struct Options {
    Magnet magnet = Magnet::Bas;
    std::uint64_t quickNodes = OpeningBook::kLeafNodes;  // what Expert is sure to search in its budget
    int maxPlies = 42;                                   // a cap for trial runs
    int width = 0;
    int from = 0;
    std::string known;
    int threads = 1;
    std::optional<int> minutes;  // no limit when empty
};

bool ParseOptions(int argc, char** argv, Options& options)
{
    return tools::CommandLine()
        .Option("--magnet",
                [&](std::string_view name) {
                    const std::optional<Magnet> magnet = tools::Named(name, kMagnets);
                    options.magnet = magnet.value_or(options.magnet);
                    return magnet.has_value();
                })
        .Option("--nodes",
                [&](std::string_view text) { return tools::ParseNumber(text, options.quickNodes); })
        .Option("--plies", [&](std::string_view text) { return tools::ParseNumber(text, options.maxPlies); })
        .Option("--width", [&](std::string_view text) { return tools::ParseNumber(text, options.width); })
        .Option("--from", [&](std::string_view text) { return tools::ParseNumber(text, options.from); })
        .Option("--known",
                [&](std::string_view path) {
                    options.known = path;
                    return !path.empty();
                })
        .Option("--threads",
                [&](std::string_view text) {
                    return tools::ParseNumber(text, options.threads) && options.threads > 0;
                })
        .Option("--minutes",
                [&](std::string_view text) {
                    int minutes = 0;
                    const bool valid = tools::ParseNumber(text, minutes) && minutes >= 0;
                    options.minutes = minutes;
                    return valid;
                })
        .Parse(argc, argv);
}

// A position still to explore, reached by `moves`, for the book of `bookSide`,
// or of both sides up to --width.
constexpr int kBothSides = 0;
struct Task {
    Position position;
    std::string moves;
    int bookSide = kRed;
};

class Generator {
public:
    Generator(const Options& options, std::optional<OpeningBook> known)
        : options_(options), known_(std::move(known))
    {
    }

    void Run()
    {
        for (const int side : {kRed, kYellow, kBothSides}) {
            tasks_.push_back({Position{}, "", side});
        }
        pending_ = tasks_.size();
        {
            std::vector<std::jthread> workers;
            for (int i = 0; i < options_.threads; ++i) {
                workers.emplace_back([this] { Work(); });
            }
        }
        for (const auto& [moves, p] : answering_) {
            AddAnswer(moves, p);
        }
    }

    void Write(std::ostream& out) const
    {
        out << "# Opening book: \"<moves from the empty board> <line to play> <value kept: 1 win, 0 draw, -1 "
               "loss>\".\n"
            << "# Generated by tools/book (talvor4-book --magnet "
            << (options_.magnet == Magnet::Bas ? "bas" : "gauche") << " --nodes " << options_.quickNodes
            << " --width " << options_.width;
        if (options_.from > 0) {
            out << " --from " << options_.from;
        }
        if (!options_.known.empty()) {
            out << " --known <the book before>";
        }
        if (options_.minutes) {
            out << " --minutes " << *options_.minutes;
        }
        out << " --plies " << options_.maxPlies << "); do not edit.\n";
        if (cutShort_) {
            out << "# Cut short by --minutes: some positions are missing; go on with --known.\n";
        }
        for (const auto& [moves, move] : entries_) {
            out << moves << ' ' << move.line << ' ' << move.value << '\n';
        }
        out << "# " << OpeningBook::kLeavesHeading << '\n';
        for (const auto& [nodes, moves] : leaves_) {
            out << "# " << moves << ' ' << nodes << '\n';
        }
    }

    void Report() const
    {
        const auto seconds = std::chrono::duration<double>(Clock::now() - start_).count();
        std::cerr << entries_.size() << " positions, deepest ply " << deepest_ << ", " << checks_
                  << " positions tried, " << solveNodes_ << " nodes solving, " << seconds << " s\n";
    }

private:
    // What one thread keeps between its tasks.
    struct Worker {
        TranspositionTable table{kTableBits};
        std::uint64_t checks = 0;
        std::uint64_t solveNodes = 0;
    };

    void Work()
    {
        Worker worker;
        Task task;
        while (Take(task)) {
            Explore(worker, task.position, task.moves, task.bookSide);
            std::lock_guard lock(mutex_);
            if (--pending_ == 0) {
                wake_.notify_all();
            }
        }
    }

    bool Take(Task& task)
    {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return !tasks_.empty() || pending_ == 0; });
        if (tasks_.empty()) {
            return false;
        }
        // The latest first: a thread goes on with the answers it just found,
        // whose solves its table has mostly seen.
        task = std::move(tasks_.back());
        tasks_.pop_back();
        return true;
    }

    void Give(Task task)
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
        ++pending_;
        wake_.notify_one();
    }

    bool FirstVisit(const Position& p, int bookSide)
    {
        const Bits key = Key(p);
        std::lock_guard lock(mutex_);
        return visited_.insert({key, bookSide}).second;
    }

    // Past --minutes the tasks left are dropped, so that the book so far is written.
    bool PastTime()
    {
        if (options_.minutes && Clock::now() - start_ >= std::chrono::minutes(*options_.minutes)) {
            cutShort_ = true;
        }
        return cutShort_;
    }

    void Explore(Worker& worker, const Position& p, std::string& moves, int bookSide)
    {
        if (PastTime() || Landings(g_, p) == 0 || !FirstVisit(p, bookSide)) {
            return;
        }
        if (bookSide == kBothSides) {
            Widen(worker, p, moves);
            return;
        }
        if (p.side != bookSide) {
            {
                std::lock_guard lock(mutex_);
                answering_.emplace_back(moves.empty() ? "-" : moves, p);
            }
            GiveAnswers(p, moves, bookSide);
            return;
        }
        if (p.stones >= options_.maxPlies) {
            return;
        }
        int value = 0;
        if (const std::optional<std::uint64_t> nodes = NodesToSolve(worker, p, value)) {
            AddLeaf(moves, *nodes, Key(p), value);
            return;
        }
        const BookMove move = KeepingMove(worker, p);
        Add(moves, move, Key(p), p.stones, worker);
        if (const std::optional<Position> child = After(p, move.line - 1)) {
            moves.push_back(static_cast<char>('0' + move.line));
            Explore(worker, *child, moves, bookSide);
            moves.pop_back();
        }
    }

    void Widen(Worker& worker, const Position& p, const std::string& moves)
    {
        if (p.stones >= options_.width) {
            return;
        }
        // The answers first: the threads share them out meanwhile.
        GiveAnswers(p, moves, kBothSides);
        if (p.stones < options_.from) {
            return;
        }
        if (const std::optional<BookMove> move = known_ ? known_->MoveFor(p) : std::nullopt) {
            Add(moves, *move, Key(p), p.stones, worker);
            return;
        }
        int value = 0;
        if (const std::optional<std::uint64_t> nodes = NodesToSolve(worker, p, value)) {
            AddLeaf(moves, *nodes, Key(p), value);
        } else if (const BookMove move = KeepingMove(worker, p); move.value >= 0) {
            Add(moves, move, Key(p), p.stones, worker);
        }
    }

    // Every move from `p` that does not end the game, as tasks.
    void GiveAnswers(const Position& p, const std::string& moves, int bookSide)
    {
        for (int line = 0; line < g_.lines; ++line) {
            if (const std::optional<Position> child = After(p, line)) {
                Give({*child, moves + static_cast<char>('1' + line), bookSide});
            }
        }
    }

    Bits Key(const Position& p) const
    {
        bool mirrored = false;
        return OpeningBook::Key(g_, p, mirrored);
    }

    void Add(const std::string& moves, const BookMove& move, Bits key, int ply, Worker& worker)
    {
        std::lock_guard lock(mutex_);
        const auto [entry, added] = entries_.emplace(moves.empty() ? "-" : moves, move);
        std::cerr << "+ " << entry->first << ' ' << move.line << ' ' << move.value << std::endl;
        values_.emplace(key, move.value);
        deepest_ = std::max(deepest_, ply);
        checks_ += std::exchange(worker.checks, 0);
        solveNodes_ += std::exchange(worker.solveNodes, 0);
        // Figures every hundred positions, and at least twice a minute when
        // each takes long.
        if (entries_.size() % 100 == 0 || Clock::now() - lastReport_ > std::chrono::seconds(30)) {
            lastReport_ = Clock::now();
            Report();
        }
    }

    struct Drop {
        Position child;
        Result result;
    };
    // The pawn due dropped in `line`, nullopt when the line is full.
    std::optional<Drop> DropIn(const Position& p, int line) const
    {
        const Bits cell = Landings(g_, p) & g_.LineMask(line);
        if (cell == 0) {
            return std::nullopt;
        }
        Drop drop{p, Result::None};
        Play(drop.child, cell);
        drop.result = ResultAfter(g_, drop.child);
        return drop;
    }

    // The position after a pawn in `line`, nullopt when the line is full or the
    // pawn ends the game.
    std::optional<Position> After(const Position& p, int line) const
    {
        const std::optional<Drop> drop = DropIn(p, line);
        if (!drop || drop->result != Result::None) {
            return std::nullopt;
        }
        return drop->child;
    }

    // The nodes a weak solution takes from an empty table, nullopt past --nodes.
    std::optional<std::uint64_t> NodesToSolve(Worker& worker, const Position& p, int& value) const
    {
        ++worker.checks;
        TranspositionTable table(OpeningBook::kLeafTableBits);
        Search search(table, rules_, p);
        search.SetNodeLimit(options_.quickNodes);
        int bit = -1;
        if (!search.Solve(p, true, value, bit)) {
            return std::nullopt;
        }
        return search.nodes;
    }

    // Keeps the costliest leaves: the first to go past the limit when the
    // search changes.
    void AddLeaf(const std::string& moves, std::uint64_t nodes, Bits key, int value)
    {
        std::lock_guard lock(mutex_);
        values_.emplace(key, value);
        leaves_.emplace(nodes, moves.empty() ? "-" : moves);
        if (leaves_.size() > kKeptLeaves) {
            leaves_.erase(leaves_.begin());
        }
    }

    // The value of the pawn in `line` for the one who drops it, from the values
    // found for the book's side; nullopt when the line is full or not explored.
    std::optional<int> AnswerValue(const Position& p, int line) const
    {
        const std::optional<Drop> drop = DropIn(p, line);
        if (!drop) {
            return std::nullopt;
        }
        switch (drop->result) {
        case Result::RedFour:
        case Result::YellowFour:
            return 1;
        case Result::Draw:
            return 0;
        case Result::None:
            break;
        }
        const auto found = values_.find(Key(drop->child));
        return found == values_.end() ? std::nullopt : std::optional<int>(-found->second);
    }

    // The best answer of the other side, when every answer's value is known and
    // the position is not lost: in a lost one any move keeps the value.
    void AddAnswer(const std::string& moves, const Position& p)
    {
        if (values_.contains(Key(p))) {
            return;
        }
        BookMove best{0, -1};
        for (int line = 0; line < g_.lines; ++line) {
            if (Landings(g_, p) & g_.LineMask(line)) {
                const std::optional<int> value = AnswerValue(p, line);
                if (!value) {
                    return;
                }
                if (*value > best.value || best.line == 0) {
                    best = {line + 1, *value};
                }
            }
        }
        if (best.value >= 0) {
            entries_.emplace(moves, best);
            values_.emplace(Key(p), best.value);
        }
    }

    // A winning move if there is one, else a drawing one; in a lost position
    // the move a short search likes best.
    BookMove KeepingMove(Worker& worker, const Position& p) const
    {
        Search search(worker.table, rules_, p);
        int score = 0;
        int bit = -1;
        search.Solve(p, true, score, bit);
        worker.solveNodes += search.nodes;
        if (score < 0) {
            search.Root(p, -Search::kInfinity, Search::kInfinity, 8, bit);
        }
        return {g_.LineOfBit(bit) + 1, score};
    }

    Options options_;
    std::optional<OpeningBook> known_;
    const Geometry& g_ = Geometry::For(options_.magnet);
    Rules rules_{&g_, false, false};

    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<Task> tasks_;
    std::size_t pending_ = 0;  // tasks given and not yet done
    std::set<std::pair<Bits, int>> visited_;
    std::map<std::string, BookMove> entries_;
    std::set<std::pair<std::uint64_t, std::string>> leaves_;  // by nodes to solve them
    std::map<Bits, int> values_;  // of the positions solved for the book's side, by key
    std::vector<std::pair<std::string, Position>> answering_;  // the other side's positions
    std::uint64_t checks_ = 0;
    std::uint64_t solveNodes_ = 0;
    int deepest_ = 0;
    std::atomic<bool> cutShort_ = false;
    Clock::time_point start_ = Clock::now();
    Clock::time_point lastReport_ = start_;
};

}  // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::cerr << kUsage;
        return 2;
    }
    std::optional<OpeningBook> known;
    if (!options.known.empty()) {
        std::ifstream file(options.known);
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        known = OpeningBook::Read(text, Geometry::For(options.magnet));
        if (!file || !known) {
            std::cerr << "talvor4-book: " << options.known << " is not a book of this board\n";
            return 2;
        }
    }
    Generator generator(options, std::move(known));
    generator.Run();
    generator.Report();
    generator.Write(std::cout);
    return 0;
}
