#pragma once

#include "rules/SoundPlayer.h"

#include <filesystem>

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
    std::filesystem::path audioFolder_;
    // ... private state is the implementer's
};
