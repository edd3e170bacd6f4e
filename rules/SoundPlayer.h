#pragma once

#include <string_view>

// Plays the game's sound cues. The rules raise cues through this interface so they
// run headless; the game plugs in the SDL player, tests a recorder.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    // Plays the WAV file `name` of the game's audio folder. With `wait` the call
    // returns once the sound has ended. A new cue cuts off one still playing; a
    // file that is missing or unplayable gives silence, never an error.
    virtual void PlayWave(std::string_view name, bool wait) = 0;
};
