// talvor4-solve: reads positions on standard input, one a line, as a move string
// (1-based line digits from the empty board, red first) followed by anything, and
// prints for each the exact score, a best move, the nodes searched and the
// microseconds taken; or, with --level, the move that level plays.
#include "engine/Opponent.h"
#include "engine/Search.h"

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

std::optional<Magnet> MagnetNamed(std::string_view name)
{
    if (name == "bas") {
        return Magnet::Bas;
    }
    if (name == "haut") {
        return Magnet::Haut;
    }
    if (name == "gauche") {
        return Magnet::Gauche;
    }
    if (name == "droit") {
        return Magnet::Droit;
    }
    return std::nullopt;
}

std::optional<Level> LevelNamed(std::string_view name)
{
    if (name == "debutant" || name == "débutant") {
        return Level::Debutant;
    }
    if (name == "moyen") {
        return Level::Moyen;
    }
    if (name == "fort") {
        return Level::Fort;
    }
    if (name == "expert") {
        return Level::Expert;
    }
    return std::nullopt;
}

bool ParseOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--lose") {
            options.loseMode = true;
        } else if (arg == "--weak") {
            options.weak = true;
        } else if (arg == "--magnet" && i + 1 < argc) {
            const auto magnet = MagnetNamed(argv[++i]);
            if (!magnet)
                return false;
            options.magnet = *magnet;
        } else if (arg == "--level" && i + 1 < argc) {
            options.level = LevelNamed(argv[++i]);
            if (!options.level)
                return false;
        } else {
            return false;
        }
    }
    return true;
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
