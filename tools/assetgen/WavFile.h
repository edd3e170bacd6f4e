#pragma once

#include "tools/assetgen/Synth.h"

#include <QString>

namespace assetgen {

// Writes mono 16-bit PCM at kSampleRate; samples are clipped to [−1, 1].
// Returns false when the file cannot be written.
bool WriteWav(const QString& path, const Samples& samples);

}  // namespace assetgen
