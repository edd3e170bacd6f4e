#pragma once

#include <chrono>
#include <string_view>

// Plays the game's sound cues. The rules raise cues through this interface so they
// run headless; the game plugs in the SDL player, tests a recorder.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    // Plays the WAV file `name` of the game's audio folder. With `wait` the call
    // returns once the sound has ended. A new cue cuts off one still playing; a
    // file that is missing or unplayable gives silence, never an error.
    // Returns how long the cue goes on sounding after the call: zero after a
    // wait, and for silence.
    virtual std::chrono::milliseconds PlayWave(std::string_view name, bool wait) = 0;
};

// Passes cues on to another player while on; off, every cue is silence and
// nothing waits.
class SoundSwitch final : public SoundPlayer {
public:
    explicit SoundSwitch(SoundPlayer& player) : player_(player) {}

    void SetOn(bool on) { on_ = on; }
    bool On() const { return on_; }
    std::chrono::milliseconds PlayWave(std::string_view name, bool wait) override
    {
        return on_ ? player_.PlayWave(name, wait) : std::chrono::milliseconds(0);
    }

private:
    SoundPlayer& player_;
    bool on_ = true;
};
