// Cost of starting a cue without waiting: the pointer-move path plays "bottle.wav"
// at every change of column, so a call must return well within a frame (budget 2 ms).
#include "sound/SdlSoundPlayer.h"
#include "tests/sound/ToneWav.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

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

} // namespace

BENCHMARK_MAIN();
