#pragma once

#include "rules/SoundPlayer.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

// PlayWave on SDL2's audio subsystem: one output device, opened on the first
// cue that finds a playable file; if it cannot be opened the game stays silent
// for the rest of the run. While open, SDL's device thread wakes some forty
// times a second even to play silence, so with a scheduler the device is closed
// once the last cue has ended and a quiet period has passed, and opened again
// on the next cue.
class SdlSoundPlayer final : public SoundPlayer {
public:
    using Clock = std::chrono::steady_clock;
    // Calls `call` once, `delay` from now, on the thread that plays the cues.
    using Scheduler = std::function<void(std::chrono::milliseconds delay, std::function<void()> call)>;

    struct IdleClose {
        Scheduler schedule;
        std::function<Clock::time_point()> now = Clock::now;
        // Long enough that the cues of a pointer sweeping the columns share one opening.
        std::chrono::milliseconds quietPeriod = std::chrono::seconds(3);
    };

    // `audioFolder` is the folder the cue names are looked up in, afresh on every call.
    // Without a scheduler the device stays open until the player goes.
    explicit SdlSoundPlayer(std::filesystem::path audioFolder);
    SdlSoundPlayer(std::filesystem::path audioFolder, IdleClose idleClose);
    ~SdlSoundPlayer() override;

    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    std::chrono::milliseconds PlayWave(std::string_view name, bool wait) override;

private:
    struct Device;

    // The open device, opening it if needed; null when it cannot be opened.
    Device* OpenDevice();
    // Notes how long the queued cue plays, if any, and makes sure a close is scheduled.
    void NoteCuePlaying();
    void ScheduleClose(std::chrono::milliseconds delay);
    // Closes the device if it has been quiet long enough, otherwise looks again later.
    void CloseIfQuiet();

    std::filesystem::path audioFolder_;
    IdleClose idleClose_;
    std::unique_ptr<Device> device_;
    // Opening that failed once is not tried again: a machine without sound stays
    // silent without paying for a failed open on every cue.
    bool openFailed_ = false;
    // When the last cue queued ends, and whether a close is already on its way.
    Clock::time_point silentFrom_{};
    bool closeScheduled_ = false;
    // Scheduled calls hold a weak copy, so one that comes after the player has gone does nothing.
    std::shared_ptr<SdlSoundPlayer*> self_ = std::make_shared<SdlSoundPlayer*>(this);
};
