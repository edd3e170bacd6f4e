#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>

// Sound fixtures for the sound player's tests and benchmark: 16-bit PCM WAV files
// of a sine tone, written on the spot so no recorded sound is needed.

struct Tone {
    double frequency = 440.0;  // Hz
    double seconds = 0.1;
    int rate = 22050;  // frames per second
    int channels = 1;
};

constexpr double kToneAmplitude = 0.5;  // of full scale
constexpr int kToneBytesPerSample = 2;

namespace tone_wav_detail {

inline void Put(std::ofstream& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace tone_wav_detail

inline void WriteToneWav(const std::filesystem::path& path, const Tone& tone)
{
    using tone_wav_detail::Put;
    constexpr std::uint32_t kFmtChunkSize = 16;
    constexpr std::uint32_t kPcm = 1;
    constexpr std::uint32_t kHeaderAfterRiffSize = 36;
    const auto frames = static_cast<std::uint32_t>(std::lround(tone.seconds * tone.rate));
    const std::uint32_t blockAlign = tone.channels * kToneBytesPerSample;
    const std::uint32_t dataSize = frames * blockAlign;

    std::ofstream out(path, std::ios::binary);
    out << "RIFF";
    Put(out, kHeaderAfterRiffSize + dataSize, 4);
    out << "WAVEfmt ";
    Put(out, kFmtChunkSize, 4);
    Put(out, kPcm, 2);
    Put(out, tone.channels, 2);
    Put(out, tone.rate, 4);
    Put(out, tone.rate * blockAlign, 4);
    Put(out, blockAlign, 2);
    Put(out, 8 * kToneBytesPerSample, 2);
    out << "data";
    Put(out, dataSize, 4);
    const double fullScale = INT16_MAX * kToneAmplitude;
    for (std::uint32_t frame = 0; frame < frames; ++frame) {
        const double phase = 2.0 * std::numbers::pi * tone.frequency * frame / tone.rate;
        const auto sample = static_cast<std::int16_t>(std::lround(fullScale * std::sin(phase)));
        for (int channel = 0; channel < tone.channels; ++channel)
            Put(out, static_cast<std::uint16_t>(sample), kToneBytesPerSample);
    }
}
