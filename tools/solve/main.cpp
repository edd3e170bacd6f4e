// talvor4-solve: reads positions on standard input, one a line, as a move string
// (1-based line digits from the empty board, red first, or "-" for the empty
// board) followed by anything after a blank, and prints for each the exact
// score, a best move, the nodes searched and the microseconds taken; or, with
// --level, the move that level plays.
#include "engine/Opponent.h"
#include "engine/Search.h"
#include "tools/common/CommandLine.h"

#include <bit>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace engine;

struct Options {
    Magnet magnet = Magnet::Bas;
    bool loseMode = false;
    bool weak = false;
    std::optional<Level> level;
    std::optional<std::uint64_t> nodes;
    int threads = 1;
    bool progress = false;
    int tableMiB = 4;
};

constexpr const char* kUsage =
    "usage: talvor4-solve [--magnet bas|haut|gauche|droit] [--lose] [--weak]\n"
    "                     [--nodes N] [--threads N] [--table MIB] [--progress]\n"
    "                     [--level debutant|moyen|fort|expert] < positions\n"
    "\n"
    "Reads one position a line: a move string of 1-based line digits played from\n"
    "the empty board, red first (columns under the bottom or top magnet, rows\n"
    "under the left or right one), or \"-\" for the empty board itself, then\n"
    "anything after a blank. Blank lines are skipped.\n"
    "Prints for each: the position, the exact score for the side to move (its\n"
    "sign only with --weak), a best line, the nodes searched and the microseconds\n"
    "taken (to the hundredth, the answer's writing left out); with --level, the\n"
    "line that level plays, its score, \"proven\" or \"estimate\", and the\n"
    "microseconds.\n"
    "--nodes N gives up a solve after N nodes (a budget the same on every\n"
    "machine) and prints \"unsolved\" for its score and move; with --level, it\n"
    "bounds the level's search instead of its time.\n"
    "--threads N solves each position with N threads sharing the table (1 to 64;\n"
    "default 1); the nodes are those of every thread.\n"
    "--table MIB gives the transposition table MIB mebibytes, a power of two from\n"
    "1 to 16384 (default 4, which the processor's caches hold: the fastest for\n"
    "solves of up to some ten million nodes; larger solves gain from more).\n"
    "--progress prints on standard error, after each step of a solve, the bounds\n"
    "of the score proven so far and the seconds taken.\n"
    "Exit status: 0 when every line was answered, 1 when a line was rejected,\n"
    "2 for a bad option, 3 when memory ran short or the results could not be written.\n";

constexpr int kRejected = 1;
constexpr int kBadOption = 2;
constexpr int kFailed = 3;
constexpr int kMostThreads = 64;
constexpr int kMostTableMiB = 16384;
constexpr std::size_t kEchoLimit = 80;
constexpr std::string_view kBlanks = " \t\r";

constexpr std::pair<std::string_view, Magnet> kMagnets[] = {
    {"bas", Magnet::Bas}, {"haut", Magnet::Haut}, {"gauche", Magnet::Gauche}, {"droit", Magnet::Droit}};
constexpr std::pair<std::string_view, Level> kLevels[] = {{"debutant", Level::Debutant},
                                                          {"débutant", Level::Debutant},
                                                          {"moyen", Level::Moyen},
                                                          {"fort", Level::Fort},
                                                          {"expert", Level::Expert}};

enum class Parsed { Run, Help, Bad };

Parsed ParseOptions(int argc, char** argv, Options& options)
{
    bool help = false;
    const bool good = tools::CommandLine()
                          .Flag("--help", [&] { help = true; })
                          .Flag("--lose", [&] { options.loseMode = true; })
                          .Flag("--weak", [&] { options.weak = true; })
                          .Flag("--progress", [&] { options.progress = true; })
                          .Option("--magnet",
                                  [&](std::string_view name) {
                                      const std::optional<Magnet> magnet = tools::Named(name, kMagnets);
                                      options.magnet = magnet.value_or(options.magnet);
                                      return magnet.has_value();
                                  })
                          .Option("--nodes",
                                  [&](std::string_view text) {
                                      options.nodes = 0;
                                      return tools::ParseNumber(text, *options.nodes) && *options.nodes > 0;
                                  })
                          .Option("--threads",
                                  [&](std::string_view text) {
                                      return tools::ParseNumber(text, options.threads) &&
                                             options.threads > 0 && options.threads <= kMostThreads;
                                  })
                          .Option("--table",
                                  [&](std::string_view text) {
                                      return tools::ParseNumber(text, options.tableMiB) &&
                                             options.tableMiB > 0 && options.tableMiB <= kMostTableMiB &&
                                             std::has_single_bit(static_cast<unsigned>(options.tableMiB));
                                  })
                          .Option("--level",
                                  [&](std::string_view name) {
                                      options.level = tools::Named(name, kLevels);
                                      return options.level.has_value();
                                  })
                          .Parse(argc, argv);
    return help ? Parsed::Help : good ? Parsed::Run : Parsed::Bad;
}

std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// A rejected line as an error message shows it: cut, and with every byte that
// is not printable ASCII written as \xHH, so that it cannot flood or drive a
// terminal.
std::string Echo(std::string_view line)
{
    std::string echo;
    for (const char c : line.substr(0, kEchoLimit)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && byte != '\\') {
            echo += c;
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            echo += escaped;
        }
    }
    if (line.size() > kEchoLimit) {
        echo += "...";
    }
    return echo;
}

// Each result goes out at once: a long solve's earlier answers are not held
// back, and a failed write stops the run instead of losing what follows.
bool Flushed()
{
    if (std::cout.flush()) {
        return true;
    }
    const int error = errno;
    std::cerr << "talvor4-solve: cannot write the results: " << std::strerror(error) << '\n';
    return false;
}

// Microseconds to the hundredth: most small solves take less than one.
std::string Micros(double micros)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", micros);
    return text;
}

// A short search of the empty board before the first line, its results then
// forgotten: the first line's time is its own, not that of the program's first
// run through the search's code.
void WarmUp(TranspositionTable& table, const Rules& rules)
{
    constexpr std::uint64_t kWarmUpNodes = 4000;
    Search search(table, rules, Position{});
    search.SetNodeLimit(kWarmUpNodes);
    int score = 0;
    int bit = -1;
    search.Solve(Position{}, true, score, bit);
}

Setup SetupWithOptions(const Geometry& g, const Position& p, const Options& options)
{
    Setup setup = ToSetup(g, p);
    setup.loseMode = options.loseMode;
    return setup;
}

using Clock = std::chrono::steady_clock;

double MicrosSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// The run's memory: the opponent's table for a level, the solver's own
// otherwise, warmed up. False when even the smallest table is refused.
bool TakeMemory(const Options& options, const Rules& rules, Opponent& opponent,
                std::unique_ptr<TranspositionTable>& table)
{
    // Entries of 16 bytes: 2^16 to the mebibyte.
    const int tableBits = 16 + std::countr_zero(static_cast<unsigned>(options.tableMiB));
    if (options.level ? !opponent.TakeTable()
                      : !(table = TranspositionTable::Largest(tableBits, Opponent::kSmallestTableBits))) {
        std::cerr << "talvor4-solve: not enough memory for the transposition table ("
                  << (TranspositionTable::BytesFor(Opponent::kSmallestTableBits) >> 20) << " MiB at least)\n";
        return false;
    }
    if (table && table->Bytes() < TranspositionTable::BytesFor(tableBits)) {
        std::cerr << "talvor4-solve: a smaller transposition table (" << (table->Bytes() >> 20)
                  << " MiB): the solves take longer\n";
    }
    if (table) {
        WarmUp(*table, rules);
        table->Clear();
    }
    if (options.level && options.nodes) {
        opponent.SetNodeBudget(*options.nodes);
    }
    return true;
}

// A level's choice for one position: its line, score, proof and time.
void AnswerAsOpponent(Opponent& opponent, const Geometry& g, const Position& position, const Options& options,
                      std::string_view token, int lineNumber)
{
    const Clock::time_point start = Clock::now();
    const Choice choice = opponent.Choose(SetupWithOptions(g, position, options), *options.level, lineNumber,
                                          std::stop_token{});
    const double taken = MicrosSince(start);
    std::cout << token << ' ' << choice.line << ' ' << choice.score << ' '
              << (choice.proven ? "proven" : "estimate") << ' ' << Micros(taken) << '\n';
}

// The solver's answer for one position: its score, best line, nodes and time.
void AnswerAsSolver(TranspositionTable& table, const Rules& rules, const Position& position,
                    const Options& options, std::string_view token)
{
    const Clock::time_point start = Clock::now();
    Search search(table, rules, position);
    if (options.nodes) {
        search.SetNodeLimit(*options.nodes);
    }
    search.SetThreads(options.threads);
    if (options.progress) {
        search.SetProgress([&](int low, int high) {
            std::cerr << token << ": score in [" << low << ", " << high << "] after "
                      << MicrosSince(start) / 1e6 << " s" << std::endl;
        });
    }
    int score = 0;
    int bit = -1;
    const bool solved = search.Solve(position, options.weak, score, bit);
    // The clock stops before the answer is written: the time is the solve's.
    const double taken = MicrosSince(start);
    if (solved) {
        std::cout << token << ' ' << score << ' ' << (bit < 0 ? 0 : rules.geometry->LineOfBit(bit) + 1);
    } else {
        std::cout << token << " unsolved unsolved";
    }
    std::cout << ' ' << search.nodes << ' ' << Micros(taken) << '\n';
}

}  // namespace

int main(int argc, char** argv)
{
    Options options;
    switch (ParseOptions(argc, argv, options)) {
    case Parsed::Run:
        break;
    case Parsed::Help:
        std::cout << kUsage;
        return Flushed() ? 0 : kFailed;
    case Parsed::Bad:
        std::cerr << kUsage;
        return kBadOption;
    }
    const Geometry& g = Geometry::For(options.magnet);
    const Rules rules{&g, options.loseMode, false};
    Opponent opponent;
    std::unique_ptr<TranspositionTable> table;
    if (!TakeMemory(options, rules, opponent, table)) {
        return kFailed;
    }
    std::string text;
    int lineNumber = 0;
    int failures = 0;
    while (std::getline(std::cin, text)) {
        ++lineNumber;
        const std::string_view line = Trimmed(text);
        if (line.empty()) {
            continue;
        }
        const std::string_view token = line.substr(0, line.find_first_of(kBlanks));
        const std::optional<Position> position = Replay(g, token == "-" ? std::string_view() : token);
        if (!position) {
            std::cerr << "line " << lineNumber << ": not a position: " << Echo(line) << '\n';
            ++failures;
            continue;
        }
        if (options.level) {
            AnswerAsOpponent(opponent, g, *position, options, token, lineNumber);
        } else {
            AnswerAsSolver(*table, rules, *position, options, token);
        }
        if (!Flushed()) {
            return kFailed;
        }
    }
    return failures == 0 ? 0 : kRejected;
}
