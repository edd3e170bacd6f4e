#include "sound/SdlSoundPlayer.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <new>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

namespace {

constexpr int kDeviceRate = 44100;
constexpr SDL_AudioFormat kDeviceFormat = AUDIO_S16SYS;
constexpr Uint8 kDeviceChannels = 2;
// About 23 ms at the device rate: what still sounds of a cue once a new one cuts it off.
constexpr Uint16 kDeviceFrames = 1024;
constexpr Uint64 kMillisecondsPerSecond = 1000;
constexpr int kBitsPerByte = 8;

// The sample rates a WAV player takes; anything else is a damaged or hostile file.
constexpr int kLowestRate = 4000;
constexpr int kHighestRate = 192000;
// A cue lasts seconds; a file that would play longer than this is not one of ours,
// and converting it could take gigabytes.
constexpr Uint64 kLongestCueSeconds = 120;
constexpr Uint64 kLongestCueBytes =
    kLongestCueSeconds * kDeviceRate * kDeviceChannels * SDL_AUDIO_BITSIZE(kDeviceFormat) / kBitsPerByte;
// The game's cues are a few hundred kilobytes: SDL reads no larger file into memory,
// and a conversion never asks for a larger buffer.
constexpr std::uintmax_t kLargestWaveFile = std::uintmax_t{64} * 1024 * 1024;
constexpr Uint64 kLargestConversionBuffer = Uint64{256} * 1024 * 1024;

struct WaveFreer {
    void operator()(Uint8* samples) const { SDL_FreeWAV(samples); }
};

// A WAV file's samples in the file's own format.
struct Wave {
    std::unique_ptr<Uint8, WaveFreer> samples;
    Uint32 length = 0;
    SDL_AudioSpec spec{};
};

// How many bytes the wave takes once converted to the device's format.
Uint64 DeviceBytes(const Wave& wave)
{
    const Uint64 frameBytes =
        static_cast<Uint64>(wave.spec.channels) * SDL_AUDIO_BITSIZE(wave.spec.format) / kBitsPerByte;
    const Uint64 frames = wave.length / std::max<Uint64>(1, frameBytes);
    return frames * kDeviceRate / static_cast<Uint64>(wave.spec.freq) * kDeviceChannels *
           SDL_AUDIO_BITSIZE(kDeviceFormat) / kBitsPerByte;
}

bool IsReasonableCue(const Wave& wave)
{
    return wave.spec.freq >= kLowestRate && wave.spec.freq <= kHighestRate &&
           DeviceBytes(wave) <= kLongestCueBytes;
}

// The file's samples, or nothing when SDL cannot read it as a WAV sound or the
// sound is not one a player would play.
std::optional<Wave> LoadWave(const std::filesystem::path& path)
{
    std::error_code error;
    if (std::filesystem::file_size(path, error) > kLargestWaveFile || error)
        return std::nullopt;
    Wave wave;
    Uint8* samples = nullptr;
    if (!SDL_LoadWAV(path.c_str(), &wave.spec, &samples, &wave.length))
        return std::nullopt;
    wave.samples.reset(samples);
    if (!IsReasonableCue(wave))
        return std::nullopt;
    return wave;
}

}  // namespace

struct SdlSoundPlayer::Device {
    Device(SDL_AudioDeviceID id, const SDL_AudioSpec& spec) : id(id), spec(spec) {}
    ~Device()
    {
        SDL_CloseAudioDevice(id);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    // Starts the audio subsystem and opens the default output, paused until the
    // first cue; null when either fails.
    static std::unique_ptr<Device> Open();

    // Replaces whatever is still queued by the wave; false if it cannot be converted.
    bool Play(const Wave& wave) const;

    // The wave in the device's format, or nothing when SDL or memory refuses.
    std::optional<std::vector<Uint8>> Convert(const Wave& wave) const;

    void WaitUntilPlayed() const;

    // How long what is queued still plays, the device's own buffer included.
    std::chrono::milliseconds Remaining() const;

    // How long `bytes` of samples in the device format take to play.
    Uint32 Milliseconds(Uint32 bytes) const;

    const SDL_AudioDeviceID id;
    const SDL_AudioSpec spec;
};

std::unique_ptr<SdlSoundPlayer::Device> SdlSoundPlayer::Device::Open()
{
    // SDL would otherwise turn SIGINT and SIGTERM into quit events that the
    // game never reads, and the game could no longer be stopped that way.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return nullptr;
    SDL_AudioSpec wanted{};
    wanted.freq = kDeviceRate;
    wanted.format = kDeviceFormat;
    wanted.channels = kDeviceChannels;
    wanted.samples = kDeviceFrames;
    SDL_AudioSpec obtained{};
    // No allowed changes: SDL converts to the hardware itself, so every cue is
    // converted to one known format.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (id == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::make_unique<Device>(id, obtained);
}

std::optional<std::vector<Uint8>> SdlSoundPlayer::Device::Convert(const Wave& wave) const
{
    SDL_AudioCVT cvt;
    const int needed = SDL_BuildAudioCVT(&cvt, wave.spec.format, wave.spec.channels, wave.spec.freq,
                                         spec.format, spec.channels, spec.freq);
    if (needed < 0)
        return std::nullopt;
    const Uint8* samples = wave.samples.get();
    if (needed == 0)
        return std::vector<Uint8>(samples, samples + wave.length);
    // SDL converts in place, in a buffer large enough for every step of the conversion.
    const Uint64 bufferBytes = static_cast<Uint64>(wave.length) * static_cast<Uint64>(cvt.len_mult);
    if (bufferBytes > kLargestConversionBuffer)
        return std::nullopt;
    std::vector<Uint8> converted(samples, samples + wave.length);
    converted.resize(bufferBytes);
    cvt.buf = converted.data();
    cvt.len = static_cast<int>(wave.length);
    if (SDL_ConvertAudio(&cvt) != 0)
        return std::nullopt;
    converted.resize(static_cast<std::size_t>(cvt.len_cvt));
    return converted;
}

bool SdlSoundPlayer::Device::Play(const Wave& wave) const
{
    try {
        const std::optional<std::vector<Uint8>> samples = Convert(wave);
        if (!samples)
            return false;
        SDL_ClearQueuedAudio(id);
        if (SDL_QueueAudio(id, samples->data(), static_cast<Uint32>(samples->size())) != 0)
            return false;
        // A device just opened starts paused, so its first buffer is already the cue.
        SDL_PauseAudioDevice(id, 0);
        return true;
    } catch (const std::bad_alloc&) {
        // A sound that does not fit in memory is silence, not the end of the game.
        return false;
    }
}

void SdlSoundPlayer::Device::WaitUntilPlayed() const
{
    // Sleep for as long as the queue takes to play, then look again.
    while (const Uint32 queued = SDL_GetQueuedAudioSize(id))
        SDL_Delay(std::max<Uint32>(1, Milliseconds(queued)));
    // The last samples have left the queue for the device's own buffer: let it drain.
    SDL_Delay(Milliseconds(spec.size));
}

std::chrono::milliseconds SdlSoundPlayer::Device::Remaining() const
{
    const Uint32 queued = SDL_GetQueuedAudioSize(id);
    return std::chrono::milliseconds(Milliseconds(queued) + (queued > 0 ? Milliseconds(spec.size) : 0));
}

Uint32 SdlSoundPlayer::Device::Milliseconds(Uint32 bytes) const
{
    const Uint64 bytesPerSecond =
        static_cast<Uint64>(spec.freq) * spec.channels * SDL_AUDIO_BITSIZE(spec.format) / kBitsPerByte;
    return static_cast<Uint32>(bytes * kMillisecondsPerSecond / bytesPerSecond);
}

SdlSoundPlayer::SdlSoundPlayer(std::filesystem::path audioFolder)
    : SdlSoundPlayer(std::move(audioFolder), IdleClose{})
{
}

SdlSoundPlayer::SdlSoundPlayer(std::filesystem::path audioFolder, IdleClose idleClose)
    : audioFolder_(std::move(audioFolder)), idleClose_(std::move(idleClose))
{
}

SdlSoundPlayer::~SdlSoundPlayer() = default;

SdlSoundPlayer::Device* SdlSoundPlayer::OpenDevice()
{
    if (!device_ && !openFailed_) {
        device_ = Device::Open();
        openFailed_ = !device_;
    }
    return device_.get();
}

void SdlSoundPlayer::NoteCuePlaying()
{
    if (!idleClose_.schedule)
        return;
    const std::chrono::milliseconds remaining = device_->Remaining();
    silentFrom_ = std::max(silentFrom_, idleClose_.now() + remaining);
    if (!closeScheduled_)
        ScheduleClose(remaining + idleClose_.quietPeriod);
}

void SdlSoundPlayer::ScheduleClose(std::chrono::milliseconds delay)
{
    closeScheduled_ = true;
    idleClose_.schedule(delay, [player = std::weak_ptr<SdlSoundPlayer*>(self_)] {
        if (const std::shared_ptr<SdlSoundPlayer*> alive = player.lock())
            (*alive)->CloseIfQuiet();
    });
}

void SdlSoundPlayer::CloseIfQuiet()
{
    closeScheduled_ = false;
    if (!device_)
        return;
    // The queue is the truth: a cue still playing keeps the device, whatever the clock says.
    const Clock::time_point now = idleClose_.now();
    if (const std::chrono::milliseconds remaining = device_->Remaining(); remaining.count() > 0)
        silentFrom_ = std::max(silentFrom_, now + remaining);
    const Clock::time_point closeAt = silentFrom_ + idleClose_.quietPeriod;
    if (now < closeAt) {
        // Rounded up, so the next look does not come a hair too early.
        ScheduleClose(std::chrono::ceil<std::chrono::milliseconds>(closeAt - now));
        return;
    }
    device_.reset();
}

std::chrono::milliseconds SdlSoundPlayer::PlayWave(std::string_view name, bool wait)
{
    // A missing file, a folder of that name, an unreadable file or a device that
    // would not open all give the same answer: silence, and the game goes on.
    const std::filesystem::path path = audioFolder_ / name;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error) || openFailed_)
        return {};
    const std::optional<Wave> wave = LoadWave(path);
    if (!wave)
        return {};
    const Device* device = OpenDevice();
    if (!device)
        return {};
    const bool playing = device->Play(*wave);
    // Even a cue that failed may have opened the device: it is closed all the same.
    NoteCuePlaying();
    if (!playing)
        return {};
    if (wait) {
        device->WaitUntilPlayed();
        return {};
    }
    return device->Remaining();
}
