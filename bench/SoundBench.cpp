// Cost of starting a cue without waiting: the pointer-move path plays "bottle.wav"
// at every change of column, so a call must return well within a frame (budget 2 ms).
// And the cost of a cue once the player has closed its idle device: opening it again
// until the cue's first samples are out (budget 20 ms at p95).
#include "sound/SdlSoundPlayer.h"
#include "tests/sound/ToneWav.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A fresh audio folder holding a ~100 ms "bottle.wav", removed afterwards.
class AudioFolder {
public:
    explicit AudioFolder(const Tone& tone)
    {
        std::string pattern = (fs::temp_directory_path() / "talvor4-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        path_ = pattern;
        WriteToneWav(path_ / "bottle.wav", tone);
    }
    ~AudioFolder() { fs::remove_all(path_); }
    AudioFolder(const AudioFolder&) = delete;
    AudioFolder& operator=(const AudioFolder&) = delete;

    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Arguments: the file's rate and channels (22050 mono is resampled, 44100 stereo is not).
void PlayWaveWithoutWaiting(benchmark::State& state)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const AudioFolder folder(Tone{.frequency = 1000.0,
                                  .seconds = 0.1,
                                  .rate = static_cast<int>(state.range(0)),
                                  .channels = static_cast<int>(state.range(1))});
    SdlSoundPlayer player(folder.path());
    // The first cue opens the device, once per run; the rest is what every cue costs.
    player.PlayWave("bottle.wav", false);
    for (auto _ : state)
        player.PlayWave("bottle.wav", false);
}
BENCHMARK(PlayWaveWithoutWaiting)->Args({22050, 1})->Args({44100, 2})->Unit(benchmark::kMicrosecond);

// A cue whose file is missing: the silent game's cost per cue.
void PlayMissingWave(benchmark::State& state)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlSoundPlayer player(fs::temp_directory_path() / "talvor4-no-audio-folder");
    for (auto _ : state)
        player.PlayWave("bottle.wav", false);
}
BENCHMARK(PlayMissingWave)->Unit(benchmark::kMicrosecond);

// Closes the player's device on demand, as the game's timer would after the quiet period.
class CloseOnDemand {
public:
    SdlSoundPlayer::IdleClose Hooks()
    {
        SdlSoundPlayer::IdleClose hooks;
        hooks.schedule = [this](std::chrono::milliseconds, std::function<void()> call) {
            pending_ = std::move(call);
        };
        hooks.now = [this] { return now_; };
        return hooks;
    }

    // The cue must have played: a device still playing is never closed.
    void Close()
    {
        now_ += std::chrono::hours(1);
        const std::function<void()> call = std::exchange(pending_, nullptr);
        if (call)
            call();
    }

private:
    SdlSoundPlayer::Clock::time_point now_{};
    std::function<void()> pending_;
};

double Percentile(std::vector<double> samples, double fraction)
{
    std::sort(samples.begin(), samples.end());
    return samples[static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1))];
}

// From the call to the first device buffer (1024 frames) written by SDL's disk driver,
// which opens its file anew with the device.
void ReopenAndStartCue(benchmark::State& state)
{
    constexpr auto kToneLength = std::chrono::milliseconds(50);
    const AudioFolder folder(Tone{.frequency = 1000.0, .seconds = 0.05});
    const fs::path output = folder.path() / "output.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    constexpr std::uintmax_t kFirstBufferBytes = 1024 * 2 * 2;
    CloseOnDemand closer;
    SdlSoundPlayer player(folder.path(), closer.Hooks());
    std::vector<double> milliseconds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        player.PlayWave("bottle.wav", false);
        std::error_code error;
        while (fs::file_size(output, error) < kFirstBufferBytes || error)
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count());
        milliseconds.push_back(elapsed.count() * 1000);

        state.PauseTiming();
        std::this_thread::sleep_for(kToneLength + std::chrono::milliseconds(50));
        closer.Close();
        state.ResumeTiming();
    }
    state.counters["p50_ms"] = Percentile(milliseconds, 0.5);
    state.counters["p95_ms"] = Percentile(milliseconds, 0.95);
    state.counters["max_ms"] = Percentile(milliseconds, 1.0);
}
BENCHMARK(ReopenAndStartCue)->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
