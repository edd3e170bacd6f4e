// The main window's cost, offscreen. A pointer move (preview, cue, mask) must be
// handled well within a frame: median under 1 ms. A drop of six rows must keep to
// its 300 ms of travel: the whole move within 10 ms of it, with the values of the
// moves shown or not (their analysis then runs on its own thread meanwhile).
#include "Offscreen.h"
#include "pawns/DropAnimation.h"
#include "pawns/PixelToCell.h"
#include "platform/ErrorBox.h"
#include "rules/RandomSource.h"
#include "rules/SoundPlayer.h"
#include "window/GameDialogs.h"
#include "window/TFrmTalvor4.h"

#include <QAction>
#include <QApplication>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

class SilentPlayer final : public SoundPlayer {
public:
    int cues = 0;
    std::chrono::milliseconds PlayWave(std::string_view, bool) override
    {
        ++cues;
        return {};
    }
};

class FixedRandom final : public RandomSource {
public:
    int Draw(int) override { return 0; }
};

class NoDialogs final : public GameDialogs {
public:
    QString SaveFileName() override { return {}; }
    QString OpenFileName() override { return {}; }
};

// The main window with silent stand-ins, shown on the offscreen platform. Its
// pictures are the game's own, found beside this executable; an error is
// turned into a failed run instead of a modal box.
class RecordedErrors final : public GameMessages {
public:
    QStringList errors;
    void ShowError(const QString& message) override { errors << message; }
    void Announce(const QString&, std::function<void()> closed) override { closed(); }
};

// The real drop clock, which also keeps the work of each step of a drop: the
// time from one wake to the next wait.
class FrameClock final : public DropClock {
public:
    std::vector<double> frames;  // seconds

    void Begin() { woken_ = Clock::now(); }
    Clock::time_point Now() override { return Clock::now(); }
    void SleepUntil(Clock::time_point deadline) override
    {
        frames.push_back(std::chrono::duration<double>(Clock::now() - woken_).count());
        std::this_thread::sleep_until(deadline);
        woken_ = Clock::now();
    }

private:
    Clock::time_point woken_ = Clock::now();
};

struct BenchWindow {
    SilentPlayer sound;
    FixedRandom random;
    NoDialogs dialogs;
    RecordedErrors messages;
    FrameClock clock;
    std::unique_ptr<TFrmTalvor4> window =
        std::make_unique<TFrmTalvor4>(sound, random, dialogs, messages, clock);

    // Shows the window; false (and the run skipped) when a picture failed to load.
    bool Show(benchmark::State& state)
    {
        if (!messages.errors.isEmpty()) {
            const std::string message =
                "the window could not load its pictures: " + messages.errors.join("; ").toStdString();
            state.SkipWithError(message.c_str());
            return false;
        }
        window->show();
        QCoreApplication::processEvents();
        return true;
    }

    // Chooses the menu item, as a player does.
    void Choose(QLatin1StringView item)
    {
        for (QAction* action : window->findChildren<QAction*>()) {
            if (action->text() == item) {
                action->trigger();
            }
        }
    }
    // Starts a new game as "Recommencer" does.
    void Restart() { Choose(QLatin1StringView("Recommencer")); }

    // The pointer at the centre of the 1-based cell, no button held.
    void PointAt(int col, int row)
    {
        window->FormMouseMove(Qt::NoButton, Qt::NoModifier, Grid::PixelOf(col) + kCellMiddle,
                              Grid::PixelOf(row) + kCellMiddle);
    }

    // From a pawn picture's corner to the middle of the pixels of its cell.
    static constexpr int kCellMiddle = 23;
};

// The next column of a sweep from column 1 to 7 and back: every move changes column.
class ColumnSweep {
public:
    int Next()
    {
        if (col_ + step_ < 1 || col_ + step_ > Plateau::kColumns) {
            step_ = -step_;
        }
        col_ += step_;
        return col_;
    }

private:
    int col_ = 1;
    int step_ = 1;
};

double Seconds(Clock::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

// Median, 99th percentile and worst of the samples, in the given unit per second.
void ReportSpread(benchmark::State& state, std::vector<double> seconds, double unitsPerSecond,
                  const std::string& unit)
{
    if (seconds.empty()) {
        return;
    }
    std::sort(seconds.begin(), seconds.end());
    const auto at = [&seconds](double fraction) {
        const auto index = static_cast<std::size_t>(std::ceil(fraction * seconds.size())) - 1;
        return seconds[std::min(index, seconds.size() - 1)];
    };
    state.counters["median_" + unit] = at(0.5) * unitsPerSecond;
    state.counters["p99_" + unit] = at(0.99) * unitsPerSecond;
    state.counters["max_" + unit] = seconds.back() * unitsPerSecond;
}

constexpr double kMicroseconds = 1e6;
constexpr double kMilliseconds = 1e3;
constexpr int kMiddleRow = 3;

// One pointer move that changes column: the preview and its cue, then the mask
// brought up to date. With `painted`, the window also paints what changed, as the
// event loop does once the handler returns.
void PointerMoveAcrossColumns(benchmark::State& state, bool painted)
{
    BenchWindow bench;
    if (!bench.Show(state)) {
        return;
    }
    ColumnSweep sweep;
    std::vector<double> samples;
    for (auto _ : state) {
        const int col = sweep.Next();
        const auto start = Clock::now();
        bench.PointAt(col, kMiddleRow);
        bench.window->RefreshMask();
        if (painted) {
            QCoreApplication::processEvents();
        }
        const auto elapsed = Clock::now() - start;
        state.SetIterationTime(Seconds(elapsed));
        samples.push_back(Seconds(elapsed));
    }
    if (bench.sound.cues != static_cast<int>(state.iterations())) {
        state.SkipWithError("every move was meant to change column and play the cue");
    }
    ReportSpread(state, std::move(samples), kMicroseconds, "us");
}
BENCHMARK_CAPTURE(PointerMoveAcrossColumns, handler_and_mask, false)
    ->UseManualTime()
    ->MinTime(2.0)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PointerMoveAcrossColumns, with_painting, true)
    ->UseManualTime()
    ->MinTime(2.0)
    ->Unit(benchmark::kMicrosecond);

constexpr int kDrops = 14;
constexpr double kIdealSixRowsMs = 300.0;

// A click with the pointer over an empty column: the pawn travels all six rows,
// then the turn, the next pawn and the outcome check. The board is emptied and the
// pointer placed before each timed click. Besides the whole drop: the work of
// each step of its travel (frame), and the event loop's turn once it is over,
// where the values of the moves, when shown, stop their analysis and start the
// next one.
void DropSixRows(benchmark::State& state, bool valuesShown)
{
    BenchWindow bench;
    if (!bench.Show(state)) {
        return;
    }
    if (valuesShown) {
        bench.Choose(QLatin1StringView("Afficher la valeur des coups"));
    }
    const GameState& game = bench.window->State();
    ColumnSweep sweep;
    std::vector<double> samples;
    std::vector<double> after;
    bench.clock.frames.clear();
    for (auto _ : state) {
        bench.Restart();
        const int col = sweep.Next();
        bench.PointAt(col, kMiddleRow);
        QCoreApplication::processEvents();
        const int kind = game.CurrentKind;

        const auto start = Clock::now();
        bench.clock.Begin();
        bench.window->ImagePlateauClick();
        const auto elapsed = Clock::now() - start;

        state.SetIterationTime(Seconds(elapsed));
        samples.push_back(Seconds(elapsed));
        if (game.Board.Text(col - 1, Plateau::kRows - 1) != std::to_string(kind)) {
            state.SkipWithError("the pawn was meant to land on the bottom row");
            break;
        }
        const auto settling = Clock::now();
        QCoreApplication::processEvents();
        after.push_back(Seconds(Clock::now() - settling));
    }
    ReportSpread(state, std::move(samples), kMilliseconds, "ms");
    ReportSpread(state, std::move(bench.clock.frames), kMilliseconds, "frame_ms");
    ReportSpread(state, std::move(after), kMilliseconds, "after_ms");
    state.counters["overrun_median_ms"] = state.counters["median_ms"].value - kIdealSixRowsMs;
    state.counters["overrun_max_ms"] = state.counters["max_ms"].value - kIdealSixRowsMs;
}
BENCHMARK_CAPTURE(DropSixRows, values_off, false)
    ->UseManualTime()
    ->Iterations(kDrops)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DropSixRows, values_shown, true)
    ->UseManualTime()
    ->Iterations(kDrops)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[])
{
    UseOffscreenPlatform();
    int toolkitArgc = 1;
    char* toolkitArgv[] = {argv[0], nullptr};
    QApplication app(toolkitArgc, toolkitArgv);
    QuietMaskWarnings();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
