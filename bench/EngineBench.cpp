// The computer opponent's figures: a node-count signature; exact solving of generated positions per
// phase, magnet and mode; Expert's time per move and how often it keeps the
// game's value; a seeded round robin of the levels, a random player and a
// win-or-block player and a careful child; the time to every move's value.
// Usage: bench_engine [--long] [--jobs N] [signature|exact|expert|values|robin]
// (default: all five; --jobs: threads for the round robin)
#include "engine/Analysis.h"
#include "engine/Opponent.h"
#include "engine/Search.h"
#include "tests/engine/NodeSignature.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

const char* MagnetName(Magnet magnet)
{
    switch (magnet) {
    case Magnet::Haut:
        return "haut";
    case Magnet::Gauche:
        return "gauche";
    case Magnet::Bas:
        return "bas";
    case Magnet::Droit:
        break;
    }
    return "droit";
}

Bits RandomLanding(const Geometry& g, const Position& p, std::mt19937_64& random)
{
    Bits moves = Landings(g, p);
    for (int skip = static_cast<int>(random() % std::popcount(moves)); skip > 0; --skip) {
        moves &= moves - 1;
    }
    return moves & -moves;
}

// ---- Exact solving per phase ------------------------------------------------

// A game of `stones` random moves, each chosen among those that do not end it.
std::optional<Position> RandomOpenPosition(const Geometry& g, int stones, std::mt19937_64& random)
{
    Position p;
    while (p.stones < stones) {
        std::vector<Position> open;
        for (Bits rest = Landings(g, p); rest != 0; rest &= rest - 1) {
            Position next = p;
            Play(next, rest & -rest);
            if (ResultAfter(g, next) == Result::None) {
                open.push_back(next);
            }
        }
        if (open.empty()) {
            return std::nullopt;
        }
        p = open[random() % open.size()];
    }
    return p;
}

struct Category {
    const char* name;
    int minStones;
    int maxStones;
    bool manyLeft;
    long anchor;  // nodes per position of the best published solver, bottom magnet, win mode
};

const Category kCategories[] = {
    {"end (over 28 stones)", 29, 41, false, 51},          {"middle, few moves left", 15, 28, false, 450},
    {"middle, many moves left", 15, 28, true, 39900},     {"beginning, few moves left", 0, 14, false, 3298},
    {"beginning, many moves left", 0, 14, true, 1200000},
};

struct Tally {
    int positions = 0;
    double nodes = 0;
    double seconds = 0;
};

// Moves left before the end under perfect play.
int MovesLeft(int stones, int score)
{
    return score == 0 ? 42 - stones : 44 - 2 * std::abs(score) - stones;
}

void ExactSolving(bool longRun)
{
    std::printf(
        "Exact solving (mean per position; anchor: best published solver, nodes, bottom magnet, win mode)\n");
    std::printf("  %-7s %-5s %-28s %5s %12s %10s %10s\n", "magnet", "mode", "phase", "count", "mean nodes",
                "mean ms", "anchor");
    TranspositionTable table(24);
    const int wanted = longRun ? 40 : 6;
    const double secondsPerMode = longRun ? 240 : 10;
    for (const Magnet magnet : {Magnet::Bas, Magnet::Haut, Magnet::Gauche, Magnet::Droit}) {
        const Geometry& g = Geometry::For(magnet);
        for (const bool lose : {false, true}) {
            const Rules rules{&g, lose, false};
            std::mt19937_64 random(static_cast<unsigned>(magnet) * 2 + lose);
            std::map<int, Tally> tallies;
            const auto start = Clock::now();
            while (Seconds(Clock::now() - start) < secondsPerMode) {
                const int phase = static_cast<int>(random() % 3);
                const int target = phase == 0   ? 29 + random() % 12
                                   : phase == 1 ? 15 + random() % 14
                                                : 4 + random() % 11;
                const std::optional<Position> reached = RandomOpenPosition(g, target, random);
                if (!reached) {
                    continue;
                }
                const Position& p = *reached;
                Search search(table, rules, p);
                search.SetLimits(Clock::now() + std::chrono::seconds(longRun ? 120 : 3), {});
                int score = 0;
                int bit = -1;
                const auto solveStart = Clock::now();
                if (!search.Solve(p, false, score, bit)) {
                    continue;
                }
                const double seconds = Seconds(Clock::now() - solveStart);
                const bool many = MovesLeft(p.stones, score) >= 14;
                for (int c = 0; c < 5; ++c) {
                    const Category& cat = kCategories[c];
                    if (p.stones >= cat.minStones && p.stones <= cat.maxStones &&
                        (cat.minStones > 28 || cat.manyLeft == many) && tallies[c].positions < wanted) {
                        tallies[c].positions++;
                        tallies[c].nodes += static_cast<double>(search.nodes);
                        tallies[c].seconds += seconds;
                    }
                }
            }
            for (int c = 0; c < 5; ++c) {
                const Tally& t = tallies[c];
                if (t.positions == 0) {
                    std::printf("  %-7s %-5s %-28s %5d %12s %10s %10ld\n", MagnetName(magnet),
                                lose ? "lose" : "win", kCategories[c].name, 0, "-", "-",
                                kCategories[c].anchor);
                    continue;
                }
                std::printf("  %-7s %-5s %-28s %5d %12.0f %10.2f %10ld\n", MagnetName(magnet),
                            lose ? "lose" : "win", kCategories[c].name, t.positions, t.nodes / t.positions,
                            1000 * t.seconds / t.positions, kCategories[c].anchor);
            }
        }
    }
    std::printf("\n");
}

// ---- Node-count signature ----------------------------------------------------

void Signature()
{
    std::printf("Node-count signature (exact solves on one thread, an empty %zu MiB table each)\n",
                TranspositionTable::BytesFor(signature::kTableBits) >> 20);
    std::uint64_t total = 0;
    double seconds = 0;
    for (const signature::Group& group : signature::kGroups) {
        const auto start = Clock::now();
        const std::uint64_t nodes = signature::Nodes(group);
        const double taken = Seconds(Clock::now() - start);
        std::printf("  %-26s %3zu positions %12llu nodes %9.3f s\n", group.name, group.moves.size(),
                    static_cast<unsigned long long>(nodes), taken);
        total += nodes;
        seconds += taken;
    }
    std::printf("  signature: %llu nodes (%.2f M nodes/s, taking the tables included)%s\n\n",
                static_cast<unsigned long long>(total), total / seconds / 1e6,
                total == signature::kNodes ? "" : ", not the one the tests pin");
}

// ---- Players and games ------------------------------------------------------

using Player = std::function<int(const Setup&, std::uint64_t seed)>;

int RandomPlayer(const Setup& setup, std::uint64_t seed)
{
    const Geometry& g = Geometry::For(setup.magnet);
    std::mt19937_64 random(seed);
    return g.LineOfBit(std::countr_zero(RandomLanding(g, FromSetup(setup), random))) + 1;
}

// The line that makes a four at once, else the one that blocks the
// opponent's; 0 when there is neither.
int FourOrBlock(const Geometry& g, const Position& p, Bits moves)
{
    for (const int colour : {p.side, Opposite(p.side)}) {
        if (const Bits cells = FourCells(g, p.Colour(colour), p.bi) & moves; cells != 0) {
            return g.LineOfBit(std::countr_zero(cells)) + 1;
        }
    }
    return 0;
}

// Takes a four at once, else blocks the opponent's, else plays at random.
int WinOrBlockPlayer(const Setup& setup, std::uint64_t seed)
{
    const Geometry& g = Geometry::For(setup.magnet);
    const Position p = FromSetup(setup);
    if (const int line = FourOrBlock(g, p, Landings(g, p)); line != 0) {
        return line;
    }
    return RandomPlayer(setup, seed);
}

// A careful child: takes a four, blocks one, never gives a four away by
// playing under it, and otherwise plays near the middle.
int CarefulChildPlayer(const Setup& setup, std::uint64_t seed)
{
    const Geometry& g = Geometry::For(setup.magnet);
    const Position p = FromSetup(setup);
    const Bits moves = Landings(g, p);
    if (const int line = FourOrBlock(g, p, moves); line != 0) {
        return line;
    }
    const Bits theirs = FourCells(g, p.Colour(Opposite(p.side)), p.bi) & ~p.reach;
    Bits safe = moves & ~(theirs >> 1);
    if (safe == 0) {
        safe = moves;
    }
    std::mt19937_64 random(seed);
    std::vector<int> weighted;
    for (Bits rest = safe; rest != 0; rest &= rest - 1) {
        const int line = g.LineOfBit(std::countr_zero(rest));
        const int weight = g.lines - std::abs(2 * line - (g.lines - 1));
        weighted.insert(weighted.end(), weight, line);
    }
    return weighted[random() % weighted.size()] + 1;
}

struct Move {
    Position before;
    int line;
    double seconds;
};

// 1 red wins, 2 yellow wins, 0 draw. The moves of `recorded` (red or yellow) go to `moves`.
int PlayGame(const Player& red, const Player& yellow, std::uint64_t seed, std::vector<Move>* moves = nullptr,
             int recorded = kRed)
{
    const Geometry& g = Geometry::For(Magnet::Bas);
    Position p;
    for (int ply = 0;; ++ply) {
        const Player& player = p.side == kRed ? red : yellow;
        const auto start = Clock::now();
        const int line = player(ToSetup(g, p), seed * 100 + ply);
        const double seconds = Seconds(Clock::now() - start);
        const Bits cell = Landings(g, p) & g.LineMask(line - 1);
        if (line < 1 || cell == 0) {
            std::fprintf(stderr, "illegal move %d\n", line);
            return Opposite(p.side);
        }
        if (moves != nullptr && p.side == recorded) {
            moves->push_back({p, line, seconds});
        }
        Play(p, cell);
        switch (ResultAfter(g, p)) {
        case Result::RedFour:
            return kRed;
        case Result::YellowFour:
            return kYellow;
        case Result::Draw:
            return 0;
        case Result::None:
            break;
        }
    }
}

Player LevelPlayer(Level level)
{
    auto opponent = std::make_shared<Opponent>();
    return [opponent, level](const Setup& setup, std::uint64_t seed) {
        return opponent->Choose(setup, level, seed, {}).line;
    };
}

// ---- Expert in play -----------------------------------------------------------

double Percentile(std::vector<double> values, double q)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<std::size_t>(q * values.size()))];
}

void ExpertInPlay(bool longRun)
{
    const int games = longRun ? 20 : 3;
    std::printf(
        "Expert in play (as red and as yellow, %d games each against Fort and against win-or-block)\n",
        games);
    std::vector<Move> moves;
    const Player expert = LevelPlayer(Level::Expert);
    const Player fort = LevelPlayer(Level::Fort);
    for (int game = 0; game < games; ++game) {
        PlayGame(expert, fort, 1000 + game, &moves, kRed);
        PlayGame(expert, WinOrBlockPlayer, 2000 + game, &moves, kRed);
        PlayGame(fort, expert, 3000 + game, &moves, kYellow);
        PlayGame(WinOrBlockPlayer, expert, 4000 + game, &moves, kYellow);
    }
    std::vector<double> ms;
    for (const Move& m : moves) {
        ms.push_back(1000 * m.seconds);
    }
    std::printf("  time per move over %zu moves: p50 %.1f ms, p99 %.1f ms, max %.1f ms\n", ms.size(),
                Percentile(ms, 0.5), Percentile(ms, 0.99), *std::max_element(ms.begin(), ms.end()));

    // Where a position can be solved in a few seconds, does the move keep its
    // value: a win stays a win, a draw a draw?
    const Geometry& g = Geometry::For(Magnet::Bas);
    const Rules rules{&g, false, false};
    TranspositionTable table(24);
    const auto sign = [&](const Position& p, int& value) {
        Search search(table, rules, p);
        search.SetLimits(Clock::now() + std::chrono::seconds(5), {});
        int bit = -1;
        return search.Solve(p, true, value, bit);
    };
    int checked = 0;
    int kept = 0;
    for (const Move& m : moves) {
        int before = 0;
        if (!sign(m.before, before)) {
            continue;
        }
        Position after = m.before;
        Play(after, Landings(g, after) & g.LineMask(m.line - 1));
        int moved = 0;
        switch (ResultAfter(g, after)) {
        case Result::RedFour:
        case Result::YellowFour:
            moved = 1;  // the mover's own four: a colour cannot make the other's
            break;
        case Result::Draw:
            break;
        case Result::None:
            if (!sign(after, moved)) {
                continue;
            }
            moved = -moved;
            break;
        }
        ++checked;
        kept += moved == before;
    }
    std::printf("  moves keeping the game's value: %d of %d solvable positions (%.1f %%)\n\n", kept, checked,
                checked ? 100.0 * kept / checked : 0.0);
}

// ---- Move values -----------------------------------------------------------------

// From a position to every line's value proven (its sign) and exact, as the
// window's analysis gives them on its worker thread: p50 and p95 over random
// open positions of the classic game, each given at most `cap`; a position
// that runs out counts as the cap, and how many did is shown.
void MoveValuesBench(bool longRun)
{
    const int positions = longRun ? 60 : 20;
    const auto cap = std::chrono::seconds(longRun ? 60 : 10);
    std::printf(
        "Move values (classic game, one thread, %d random open positions a size, at most %lld s each)\n",
        positions, static_cast<long long>(cap.count()));
    std::printf("  %-6s %-14s %9s %9s %9s\n", "pawns", "all", "p50 ms", "p95 ms", "ran out");
    const Geometry& g = Geometry::For(Magnet::Bas);
    Analysis analysis;
    for (const int pawns : {8, 12, 16, 24}) {
        std::mt19937_64 random(pawns);
        std::vector<double> signs;
        std::vector<double> exact;
        int signsOut = 0;
        int exactOut = 0;
        while (static_cast<int>(exact.size()) < positions) {
            const std::optional<Position> p = RandomOpenPosition(g, pawns, random);
            if (!p) {
                continue;
            }
            std::mutex mutex;
            std::condition_variable done;
            std::optional<double> signsAt;
            std::optional<double> exactAt;
            const auto start = Clock::now();
            analysis.Start(ToSetup(g, *p), {}, [&](const MoveValues& values) {
                const auto all = [&](auto test) {
                    return std::all_of(values.moves.begin(), values.moves.end(), test);
                };
                const std::lock_guard lock(mutex);
                const double ms = 1000 * Seconds(Clock::now() - start);
                if (!signsAt && all([](const MoveValue& v) { return v.proven; })) {
                    signsAt = ms;
                }
                if (values.final) {
                    exactAt = ms;
                    done.notify_all();
                }
            });
            {
                std::unique_lock lock(mutex);
                done.wait_for(lock, cap, [&] { return exactAt.has_value(); });
            }
            analysis.Stop();
            const double capMs = 1000.0 * static_cast<double>(cap.count());
            signs.push_back(signsAt.value_or(capMs));
            exact.push_back(exactAt.value_or(capMs));
            signsOut += !signsAt;
            exactOut += !exactAt;
        }
        std::printf("  %-6d %-14s %9.1f %9.1f %9d\n", pawns, "signs proven", Percentile(signs, 0.5),
                    Percentile(signs, 0.95), signsOut);
        std::printf("  %-6s %-14s %9.1f %9.1f %9d\n", "", "exact", Percentile(exact, 0.5),
                    Percentile(exact, 0.95), exactOut);
        std::fflush(stdout);
    }
    std::printf("\n");
}

// ---- Round robin ---------------------------------------------------------------

struct Entrant {
    const char* name;
    std::function<Player()> make;
};

// Plays `games` games between two entrants, colours alternating, and prints a line.
void PlayPair(const Entrant& a, const Entrant& b, int games, std::mutex& printing)
{
    const auto start = Clock::now();
    const Player first = a.make();
    const Player second = b.make();
    int wins = 0;
    int draws = 0;
    for (int game = 0; game < games; ++game) {
        const bool firstIsRed = game % 2 == 0;
        const int result = firstIsRed ? PlayGame(first, second, game) : PlayGame(second, first, game);
        draws += result == 0;
        wins += result == (firstIsRed ? kRed : kYellow);
    }
    const double score = (wins + draws / 2.0) / games;
    const double half = 1.96 * std::sqrt(std::max(score * (1 - score), 0.25 / games) / games);
    const std::lock_guard lock(printing);
    std::printf("  %-13s %-13s %5d %5d %5d %5d %7.3f   [%.3f, %.3f] %7.0f s\n", a.name, b.name, games, wins,
                draws, games - wins - draws, score, std::max(0.0, score - half), std::min(1.0, score + half),
                Seconds(Clock::now() - start));
    std::fflush(stdout);
}

// Every pair plays on one of `jobs` threads; give each thread a core of its
// own, as the levels' budgets are in time.
void RoundRobin(bool longRun, int jobs)
{
    const std::vector<Entrant> entrants = {
        {"Expert", [] { return LevelPlayer(Level::Expert); }},
        {"Fort", [] { return LevelPlayer(Level::Fort); }},
        {"Moyen", [] { return LevelPlayer(Level::Moyen); }},
        {"Debutant", [] { return LevelPlayer(Level::Debutant); }},
        {"careful child", [] { return Player(CarefulChildPlayer); }},
        {"win-or-block", [] { return Player(WinOrBlockPlayer); }},
        {"random", [] { return Player(RandomPlayer); }},
    };
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    for (std::size_t a = 0; a < entrants.size(); ++a) {
        for (std::size_t b = a + 1; b < entrants.size(); ++b) {
            pairs.emplace_back(a, b);
        }
    }
    const int games = longRun ? 200 : 10;
    std::printf("Round robin (bottom magnet, win mode; colours alternate; score = (wins + draws/2) / games, "
                "95 %% CI; %d thread%s)\n",
                jobs, jobs > 1 ? "s" : "");
    std::printf("  %-13s %-13s %5s %5s %5s %5s %7s %17s %9s\n", "player", "against", "games", "wins", "draws",
                "losses", "score", "95 % CI", "time");
    std::atomic<std::size_t> next{0};
    std::mutex printing;
    const auto work = [&] {
        for (std::size_t i = next++; i < pairs.size(); i = next++) {
            PlayPair(entrants[pairs[i].first], entrants[pairs[i].second], games, printing);
        }
    };
    std::vector<std::jthread> workers;
    for (int j = 0; j < jobs; ++j) {
        workers.emplace_back(work);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    bool longRun = false;
    int jobs = 1;
    std::string_view only;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--long") {
            longRun = true;
        } else if (arg == "--jobs" && i + 1 < argc) {
            jobs = std::max(1, std::atoi(argv[++i]));
        } else {
            only = arg;
        }
    }
    const auto wanted = [&](std::string_view section) { return only.empty() || only == section; };
    if (wanted("signature")) {
        Signature();
    }
    if (wanted("exact")) {
        ExactSolving(longRun);
    }
    std::fflush(stdout);
    if (wanted("expert")) {
        ExpertInPlay(longRun);
    }
    std::fflush(stdout);
    if (wanted("values")) {
        MoveValuesBench(longRun);
    }
    std::fflush(stdout);
    if (wanted("robin")) {
        RoundRobin(longRun, jobs);
    }
    return 0;
}
