#pragma once

#include "tools/assetgen/Synth.h"

#include <span>

namespace assetgen {

// One of the game's sounds: its file name in the audio folder and how to make it.
struct Cue {
    const char* fileName;
    Samples (*make)();
};

// Every sound the game plays, ready to write: peak at about −6 dBFS, with
// short fades so none clicks at its start or end.
std::span<const Cue> GameCues();

}  // namespace assetgen
