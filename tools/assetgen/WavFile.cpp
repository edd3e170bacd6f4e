/*
 * Builds a whole mono 16-bit PCM WAV file in memory, header first, and writes it in one go.
 * QSaveFile replaces the target on commit, so a failed write returns false and leaves an earlier
 * file as it was.
 */
#include "tools/assetgen/WavFile.h"

#include <QByteArray>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace assetgen {

namespace {

constexpr int kBitsPerSample = 16;
constexpr int kBytesPerSample = kBitsPerSample / 8;
constexpr int kChannels = 1;
constexpr uint16_t kPcmFormat = 1;
constexpr uint32_t kFormatChunkSize = 16;
constexpr double kFullScale = 32767.0;

// Shifting picks the lowest byte first, whatever the byte order of the machine.
void PutLittleEndian(QByteArray& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

bool WriteWav(const QString& path, const Samples& samples)
{
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size()) * kBytesPerSample * kChannels;
    QByteArray out;
    out.append("RIFF");
    // Counts everything after this field: ten samples give 4 + 24 + 28 = 56.
    PutLittleEndian(out, 4 + (8 + kFormatChunkSize) + (8 + dataBytes), 4);
    out.append("WAVEfmt ");
    PutLittleEndian(out, kFormatChunkSize, 4);
    PutLittleEndian(out, kPcmFormat, 2);
    PutLittleEndian(out, kChannels, 2);
    PutLittleEndian(out, kSampleRate, 4);
    PutLittleEndian(out, kSampleRate * kBytesPerSample * kChannels, 4);
    PutLittleEndian(out, kBytesPerSample * kChannels, 2);
    PutLittleEndian(out, kBitsPerSample, 2);
    out.append("data");
    PutLittleEndian(out, dataBytes, 4);
    for (float s : samples) {
        // Louder samples are clipped, as they would not fit in 16 bits. Full scale maps to 32767
        // and -32767 alike.
        const double clipped = std::clamp(s, -1.0f, 1.0f);
        const auto value = static_cast<int16_t>(std::lround(clipped * kFullScale));
        PutLittleEndian(out, static_cast<uint16_t>(value), kBytesPerSample);
    }

    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size() && file.commit();
}

}  // namespace assetgen
