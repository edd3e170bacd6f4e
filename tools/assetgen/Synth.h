#pragma once

#include <functional>
#include <random>
#include <span>
#include <vector>

// Small building blocks for the game's sound cues: mono float samples at 44.1 kHz.
namespace assetgen {

constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;
// A function of the time in seconds since the start of a sound.
using Curve = std::function<double(double)>;

int SampleCount(double seconds);

// A tone whose pitch may glide: partials at whole multiples of `frequency`,
// with the given relative amplitudes, shaped by `envelope`. Partials above the
// audible band are left out so nothing folds back.
Samples Tone(double seconds, const Curve& frequency, std::span<const double> partials, const Curve& envelope);

// Adds `sound` into `mix` from `startSeconds` on, scaled by `gain`; `mix` grows to fit.
void MixInto(Samples& mix, const Samples& sound, double startSeconds, double gain = 1.0);

// Scales so the loudest sample has magnitude `peak`.
void NormalisePeak(Samples& samples, double peak);

// Raised-cosine fades, so a sound starts and ends at exactly zero.
void Fade(Samples& samples, double inSeconds, double outSeconds);

// Decays from 1 toward 0 with the given time constant.
Curve Decay(double seconds);

// White noise, repeatable from its seed.
class Noise {
public:
    explicit Noise(unsigned seed);
    double Next();

private:
    std::mt19937 engine_;
    std::uniform_real_distribution<double> spread_{-1.0, 1.0};
};

// A second-order filter section (the usual audio biquad).
class Biquad {
public:
    static Biquad BandPass(double centre, double q);
    static Biquad LowPass(double cutoff, double q);
    static Biquad HighPass(double cutoff, double q);

    double Process(double in);
    // Moves a band-pass to a new centre while it runs, keeping its state.
    void RetuneBandPass(double centre, double q);

private:
    void Set(double b0, double b1, double b2, double a0, double a1, double a2);

    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace assetgen
