#pragma once

#include "rules/SoundPlayer.h"

#include <filesystem>
#include <memory>

// PlayWave on SDL2's audio subsystem: one output device, opened on the first
// cue that finds a playable file; if it cannot be opened the game stays silent
// for the rest of the run.
class SdlSoundPlayer final : public SoundPlayer {
public:
    // `audioFolder` is the folder the cue names are looked up in, afresh on every call.
    explicit SdlSoundPlayer(std::filesystem::path audioFolder);
    ~SdlSoundPlayer() override;

    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    void PlayWave(std::string_view name, bool wait) override;

private:
    struct Device;

    // The open device, opening it on the first call; null when it cannot be opened.
    Device* OpenDevice();

    std::filesystem::path audioFolder_;
    std::unique_ptr<Device> device_;
    // Opening is tried once: a machine without sound stays silent without paying
    // for a failed open on every cue.
    bool openTried_ = false;
};
