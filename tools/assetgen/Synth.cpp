/*
 * Makes and shapes sounds as plain vectors of samples. Tone creates a part, MixInto layers parts
 * at offsets in seconds, and NormalisePeak and Fade work on a finished mix in place. Levels may
 * pass 1 while mixing, since nothing here clips. Noise and Biquad carry state from one call to the
 * next, so samples must go through them in order, with a separate filter for each signal.
 */
#include "tools/assetgen/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kHighestPartial = 16000.0;

// Rises from 0 to 1 and is level at both ends, so a fade has no audible corner. Clamping holds the
// gain at 1 beyond the fade.
double RaisedCosine(double fraction)
{
    return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(fraction, 0.0, 1.0));
}

}  // namespace

// Rounds to the nearest sample, so 0.01 s gives 441. Callers turn the result into an unsigned
// size, so times must not be negative.
int SampleCount(double seconds)
{
    return static_cast<int>(std::lround(seconds * kSampleRate));
}

Samples Tone(double seconds, const Curve& frequency, std::span<const double> partials, const Curve& envelope)
{
    Samples out(SampleCount(seconds));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double f = frequency(t);
        double value = 0;
        for (size_t k = 0; k < partials.size(); ++k) {
            const double multiple = static_cast<double>(k + 1);
            // Checked for each sample, as the pitch may glide: at 6000 Hz the partials at 6000 and
            // 12000 sound, and the one at 18000 is left out.
            if (f * multiple < kHighestPartial)
                value += partials[k] * std::sin(phase * multiple);
        }
        out[i] = static_cast<float>(value * envelope(t));
        // Summing the phase keeps the wave continuous while the pitch changes; f * t would jump.
        // Wrapping at a full turn is harmless because the multiples are whole.
        phase = std::fmod(phase + kTwoPi * f / kSampleRate, kTwoPi);
    }
    return out;
}

void MixInto(Samples& mix, const Samples& sound, double startSeconds, double gain)
{
    const size_t start = SampleCount(startSeconds);
    if (mix.size() < start + sound.size())
        mix.resize(start + sound.size(), 0.0f);
    for (size_t i = 0; i < sound.size(); ++i)
        mix[start + i] += static_cast<float>(sound[i] * gain);
}

void NormalisePeak(Samples& samples, double peak)
{
    float loudest = 0;
    for (float s : samples)
        loudest = std::max(loudest, std::abs(s));
    // Silent or empty input stays as it is, which also avoids a division by zero.
    if (loudest == 0)
        return;
    const double scale = peak / loudest;
    for (float& s : samples)
        s = static_cast<float>(s * scale);
}

void Fade(Samples& samples, double inSeconds, double outSeconds)
{
    // A fade of zero seconds still counts as one sample: the first sample becomes 0 and the second
    // is unaffected by it.
    const double fadeIn = std::max(1, SampleCount(inSeconds));
    const double fadeOut = std::max(1, SampleCount(outSeconds));
    const size_t last = samples.size() - 1;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double gain = RaisedCosine(i / fadeIn) * RaisedCosine((last - i) / fadeOut);
        samples[i] = static_cast<float>(samples[i] * gain);
    }
}

Curve Decay(double seconds)
{
    return [seconds](double t) { return std::exp(-t / seconds); };
}

Noise::Noise(unsigned seed) : engine_(seed)
{
}

double Noise::Next()
{
    return spread_(engine_);
}

Biquad Biquad::BandPass(double centre, double q)
{
    Biquad filter;
    filter.RetuneBandPass(centre, q);
    return filter;
}

void Biquad::RetuneBandPass(double centre, double q)
{
    const double w = kTwoPi * centre / kSampleRate;
    const double alpha = std::sin(w) / (2 * q);
    // The gain at the centre is 1 whatever q is; a larger q narrows the band.
    Set(alpha, 0, -alpha, 1 + alpha, -2 * std::cos(w), 1 - alpha);
}

Biquad Biquad::LowPass(double cutoff, double q)
{
    const double w = kTwoPi * cutoff / kSampleRate;
    const double alpha = std::sin(w) / (2 * q);
    const double c = std::cos(w);
    Biquad filter;
    filter.Set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
    return filter;
}

Biquad Biquad::HighPass(double cutoff, double q)
{
    const double w = kTwoPi * cutoff / kSampleRate;
    const double alpha = std::sin(w) / (2 * q);
    const double c = std::cos(w);
    Biquad filter;
    filter.Set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
    return filter;
}

void Biquad::Set(double b0, double b1, double b2, double a0, double a1, double a2)
{
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = a1 / a0;
    a2_ = a2 / a0;
}

double Biquad::Process(double in)
{
    const double out = b0_ * in + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older values shift first, or the newer ones would overwrite them before they are copied.
    x2_ = x1_;
    x1_ = in;
    y2_ = y1_;
    y1_ = out;
    return out;
}

}  // namespace assetgen
