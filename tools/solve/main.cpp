// talvor4-solve: reads positions on standard input, one a line, as a move string
// (1-based line digits from the empty board, red first) followed by anything, and
// prints for each the exact score, a best move, the nodes searched and the
// microseconds taken; or, with --level, the move that level plays.
#include "engine/Opponent.h"
#include "engine/Search.h"
#include "tools/common/CommandLine.h"

#include <chrono>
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
};

constexpr const char* kUsage = "usage: talvor4-solve [--magnet bas|haut|gauche|droit] [--lose] [--weak] "
                               "[--level debutant|moyen|fort|expert] < positions\n";

constexpr std::pair<std::string_view, Magnet> kMagnets[] = {
    {"bas", Magnet::Bas}, {"haut", Magnet::Haut}, {"gauche", Magnet::Gauche}, {"droit", Magnet::Droit}};
constexpr std::pair<std::string_view, Level> kLevels[] = {{"debutant", Level::Debutant},
                                                          {"débutant", Level::Debutant},
                                                          {"moyen", Level::Moyen},
                                                          {"fort", Level::Fort},
                                                          {"expert", Level::Expert}};

bool ParseOptions(int argc, char** argv, Options& options)
{
    return tools::CommandLine()
        .Flag("--lose", [&] { options.loseMode = true; })
        .Flag("--weak", [&] { options.weak = true; })
        .Option("--magnet",
                [&](std::string_view name) {
                    const std::optional<Magnet> magnet = tools::Named(name, kMagnets);
                    options.magnet = magnet.value_or(options.magnet);
                    return magnet.has_value();
                })
        .Option("--level",
                [&](std::string_view name) {
                    options.level = tools::Named(name, kLevels);
                    return options.level.has_value();
                })
        .Parse(argc, argv);
}

Setup SetupWithOptions(const Geometry& g, const Position& p, const Options& options)
{
    Setup setup = ToSetup(g, p);
    setup.loseMode = options.loseMode;
    return setup;
}

}  // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::cerr << kUsage;
        return 2;
    }
    const Geometry& g = Geometry::For(options.magnet);
    const Rules rules{&g, options.loseMode, false};
    TranspositionTable table(24);
    Opponent opponent;
    std::string text;
    int lineNumber = 0;
    int failures = 0;
    while (std::getline(std::cin, text)) {
        ++lineNumber;
        const std::string moves = text.substr(0, text.find_first_of(" \t\r"));
        const std::optional<Position> position = Replay(g, moves);
        if (!position) {
            std::cerr << "line " << lineNumber << ": not a position: " << moves << '\n';
            ++failures;
            continue;
        }
        const auto start = std::chrono::steady_clock::now();
        const auto micros = [&] {
            return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                                         start)
                .count();
        };
        if (options.level) {
            const Choice choice = opponent.Choose(SetupWithOptions(g, *position, options), *options.level,
                                                  lineNumber, std::stop_token{});
            std::cout << moves << ' ' << choice.line << ' ' << choice.score << ' '
                      << (choice.proven ? "proven" : "estimate") << ' ' << micros() << '\n';
            continue;
        }
        Search search(table, rules, *position);
        int score = 0;
        int bit = -1;
        search.Solve(*position, options.weak, score, bit);
        std::cout << moves << ' ' << score << ' ' << (bit < 0 ? 0 : g.LineOfBit(bit) + 1) << ' '
                  << search.nodes << ' ' << micros() << '\n';
    }
    return failures == 0 ? 0 : 1;
}
