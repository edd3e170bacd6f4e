// Cost of the rules after every move: the outcome check over the 25 lines (budget:
// well under 10 us for the scan) and the landing search behind every click.
#include "rules/FindLanding.h"
#include "rules/Game.h"
#include "rules/GameHost.h"
#include "rules/LineScan.h"
#include "rules/RandomSource.h"
#include "rules/SoundPlayer.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <string>

namespace {

using Rows = std::array<std::string_view, Plateau::kRows>;

// Boards read as six rows of seven cells, top row first; '.' is a cell never written.
// Red and yellow in pairs of two: every cell taken and no four anywhere.
constexpr Rows kFullNoFour = {
    "1122112", "2211221", "1122112", "2211221", "1122112", "2211221",
};
// 35 pawns; red's four lies on the last rising diagonal, the last line scanned.
constexpr Rows kFourOnLastLine = {
    ".......", "2211221", "1122111", "2211211", "1122112", "2211221",
};
// 18 pawns left by moves under different magnets: columns of different heights
// and gaps, so every magnet finds some landings and some blocked lines.
constexpr Rows kHalfFull = {
    "...1...", "...2..1", "1..1..2", "2.1..12", "1.22.1.", "21.1.21",
};

void Fill(Plateau& board, const Rows& rows)
{
    for (int row = 0; row < Plateau::kRows; ++row) {
        for (int col = 0; col < Plateau::kColumns; ++col) {
            const char cell = rows[row][col];
            board.SetText(col, row, cell == '.' ? std::string() : std::string(1, cell));
        }
    }
}

// The window's side of a move, doing nothing.
class NoOpHost final : public GameHost {
public:
    void AnimateDrop(int, int) override {}
    std::unique_ptr<BoardPawn> TakeCurrentPion() override { return nullptr; }
    bool NewPion(int) override { return true; }
    void BoardCleared() override {}
    void CountersChanged() override {}
};

class SilentPlayer final : public SoundPlayer {
public:
    std::chrono::milliseconds PlayWave(std::string_view, bool) override { return {}; }
};

class FixedRandom final : public RandomSource {
public:
    int Draw(int) override { return 0; }
};

struct Rules {
    NoOpHost host;
    SilentPlayer sound;
    FixedRandom random;
    Game game{host, sound, random};
};

// The scan alone, as CheckEndOfGame runs it before deciding on an outcome. The
// three-aligned warning adds its 32 patterns to every line.
void ScanAllLinesFullBoard(benchmark::State& state, bool warning)
{
    Rules rules;
    GameState start;
    Fill(start.Board, kFullNoFour);
    start.Signal3pionsaligns = warning;
    rules.game.Restore(start);
    for (auto _ : state) {
        for (const BoardLine& line : kBoardLines) {
            rules.game.ScanLine(line.columns, line.rows);
        }
        benchmark::DoNotOptimize(rules.game.Winner());
    }
    if (rules.game.Winner() != 0) {
        state.SkipWithError("the full board was meant to hold no four");
    }
}
BENCHMARK_CAPTURE(ScanAllLinesFullBoard, warning_off, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ScanAllLinesFullBoard, warning_on, true)->Unit(benchmark::kMicrosecond);

// The whole check after a move. The board is laid out again before every call
// and only the call itself is timed.
void TimeCheckEndOfGame(benchmark::State& state, const Rows& board, int redCount, int yellowCount)
{
    using Clock = std::chrono::steady_clock;
    Rules rules;
    GameState before;
    Fill(before.Board, board);
    before.LbCountrouge = redCount;
    before.LbCountJaune = yellowCount;
    int outcomes = 0;
    for (auto _ : state) {
        rules.game.Restore(before);
        const auto start = Clock::now();
        outcomes += rules.game.CheckEndOfGame().Over();
        const auto end = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    if (outcomes != static_cast<int>(state.iterations())) {
        state.SkipWithError("every check was meant to find exactly one outcome");
    }
}

// The 42nd pawn fills the board and empties both supplies without a four: a draw.
void CheckEndOfGameFullBoardDraw(benchmark::State& state)
{
    TimeCheckEndOfGame(state, kFullNoFour, 0, 0);
}
BENCHMARK(CheckEndOfGameFullBoardDraw)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A four found only by the last line scanned, then the win is announced.
void CheckEndOfGameFourOnLastLine(benchmark::State& state)
{
    TimeCheckEndOfGame(state, kFourOnLastLine, 4, 3);
}
BENCHMARK(CheckEndOfGameFourOnLastLine)->UseManualTime()->Unit(benchmark::kMicrosecond);

// One landing search per iteration, the pointer sweeping across the magnet's axis.
void FindLandingHalfFull(benchmark::State& state, Magnet magnet)
{
    const bool vertical = magnet == Magnet::Haut || magnet == Magnet::Bas;
    const int cells = vertical ? Plateau::kColumns : Plateau::kRows;
    Plateau board;
    Fill(board, kHalfFull);
    int cell = 0;
    int landings = 0;
    for (auto _ : state) {
        int col = vertical ? cell + 1 : 1;
        int row = vertical ? 1 : cell + 1;
        landings += FindLanding(board, magnet, col, row) ? 1 : 0;
        benchmark::DoNotOptimize(col);
        benchmark::DoNotOptimize(row);
        cell = (cell + 1) % cells;
    }
    state.counters["landings"] = benchmark::Counter(landings, benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(FindLandingHalfFull, haut, Magnet::Haut);
BENCHMARK_CAPTURE(FindLandingHalfFull, gauche, Magnet::Gauche);
BENCHMARK_CAPTURE(FindLandingHalfFull, bas, Magnet::Bas);
BENCHMARK_CAPTURE(FindLandingHalfFull, droit, Magnet::Droit);

}  // namespace

BENCHMARK_MAIN();
