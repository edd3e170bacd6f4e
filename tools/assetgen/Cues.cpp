#include "tools/assetgen/Cues.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace assetgen {

namespace {

constexpr double kPeak = 0.5;  // −6 dBFS
// A steady tone sounds much louder than a decaying one of the same peak.
constexpr double kSteadyPeak = 0.38;
constexpr double kFadeIn = 0.004;
constexpr double kFadeOut = 0.02;
constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kClapDrive = 2.5;

// Note pitches in hertz.
constexpr double kC4 = 261.63;
constexpr double kG4 = 392.00;
constexpr double kC5 = 523.25;
constexpr double kE5 = 659.26;
constexpr double kG5 = 783.99;
constexpr double kB5 = 987.77;
constexpr double kC6 = 1046.50;
constexpr double kE6 = 1318.51;

constexpr std::array kBell{1.0, 0.0, 0.32, 0.0, 0.12, 0.0, 0.05};
constexpr std::array kSquarish{1.0, 0.0, 0.33, 0.0, 0.2, 0.0, 0.14, 0.0, 0.11};
constexpr std::array kPure{1.0, 0.15};
constexpr std::array kRound{1.0, 0.55, 0.3, 0.15};

Samples Finished(Samples samples, double fadeOut = kFadeOut, double peak = kPeak)
{
    NormalisePeak(samples, peak);
    Fade(samples, kFadeIn, fadeOut);
    return samples;
}

Curve Steady(double value)
{
    return [value](double) { return value; };
}

// A struck note: a quick attack, then an exponential decay.
Curve Struck(double attack, double decay)
{
    return [attack, decay](double t) { return std::min(1.0, t / attack) * std::exp(-t / decay); };
}

Samples Note(double frequency, double seconds, double decay, std::span<const double> partials)
{
    return Tone(seconds, Steady(frequency), partials, Struck(0.004, decay));
}

// A rising arpeggio that lands on a ringing chord.
Samples StartUpJingle()
{
    constexpr double kChordAt = 0.8;
    const struct {
        double start;
        double frequency;
        double gain;
    } notes[] = {
        {0.00, kG4, 0.8},     {0.12, kC5, 0.8},     {0.24, kE5, 0.8},     {0.36, kG5, 0.85},
        {0.54, kE5, 0.6},     {0.66, kG5, 0.7},     {kChordAt, kC6, 0.9}, {kChordAt, kE5, 0.5},
        {kChordAt, kG5, 0.5}, {kChordAt, kC4, 0.6},
    };
    constexpr double kTotal = 2.0;
    Samples mix(SampleCount(kTotal));
    for (const auto& note : notes) {
        const double decay = note.start >= kChordAt ? 0.45 : 0.22;
        MixInto(mix, Note(note.frequency, kTotal - note.start, decay, kBell), note.start, note.gain);
    }
    mix.resize(SampleCount(kTotal));
    return Finished(mix, 0.15);
}

// Two bright steps up, the second ringing out. The pitch jumps without a break
// in the wave, so the step does not click.
Samples CoinDrop()
{
    constexpr double kStep = 0.07;
    const Curve pitch = [](double t) { return t < kStep ? kB5 : kE6; };
    const Curve envelope = [](double t) { return t < kStep ? 0.8 : 0.8 * std::exp(-(t - kStep) / 0.08); };
    return Finished(Tone(0.3, pitch, kSquarish, envelope));
}

// A spring: the pitch jumps up and wobbles while the sound dies away.
Samples Boing()
{
    const Curve pitch = [](double t) {
        return 120 + 200 * (1 - std::exp(-t / 0.04)) + 70 * std::sin(kTwoPi * 13 * t) * std::exp(-t / 0.22);
    };
    return Finished(Tone(0.5, pitch, kRound, Struck(0.003, 0.17)), 0.05);
}

// A short hollow knock with a falling pitch, like tapping a bottle.
Samples BottleTock()
{
    constexpr double kTotal = 0.09;
    const Curve pitch = [](double t) { return 480 + 420 * std::exp(-t / 0.012); };
    Samples mix = Tone(kTotal, pitch, kPure, Struck(0.0015, 0.02));

    Noise noise(7);
    Biquad click = Biquad::BandPass(2500, 1.2);
    Samples tap(SampleCount(0.01));
    for (size_t i = 0; i < tap.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        tap[i] = static_cast<float>(click.Process(noise.Next()) * std::exp(-t / 0.002));
    }
    MixInto(mix, tap, 0.0, 0.5);
    return Finished(mix, 0.01);
}

// An alarm alternating between two pitches, eight times.
Samples Warning()
{
    constexpr double kTotal = 0.7;
    constexpr double kSwing = kTotal / 8;
    constexpr double kLow = 740.0;
    constexpr double kSlide = 0.004;
    // Each swing slides to its pitch over a few milliseconds instead of jumping.
    const Curve pitch = [](double t) {
        const int swing = static_cast<int>(t / kSwing);
        const double from = swing % 2 == 0 ? kLow : kB5;
        const double to = swing % 2 == 0 ? kB5 : kLow;
        const double slide = swing == 0 ? 1.0 : std::min(1.0, (t - swing * kSwing) / kSlide);
        return from + (to - from) * slide;
    };
    const Curve tremolo = [](double t) { return 0.85 + 0.15 * std::sin(kTwoPi * 30 * t); };
    return Finished(Tone(kTotal, pitch, kSquarish, tremolo), 0.03, kSteadyPeak);
}

// Crowd clapping: many short bursts of band-passed noise, thickening then thinning,
// over a soft major chord.
Samples Applause()
{
    constexpr double kTotal = 2.0;
    Noise noise(2024);
    std::mt19937 timing(99);
    std::uniform_real_distribution<double> unit(0.0, 1.0);

    Samples mix(SampleCount(kTotal));
    const auto density = [](double t) {  // claps per second
        return t < 0.3 ? 20 + 150 * t : std::max(0.0, 65 * (1 - (t - 0.3) / 1.6));
    };
    for (double t = 0.0; t < kTotal - 0.05;) {
        const double rate = std::max(density(t), 4.0);
        t += -std::log(1 - unit(timing)) / rate;
        if (density(t) <= 0)
            break;
        Biquad body = Biquad::BandPass(700 + 1800 * unit(timing), 1.4);
        Samples clap(SampleCount(0.03));
        for (size_t i = 0; i < clap.size(); ++i) {
            const double age = static_cast<double>(i) / kSampleRate;
            clap[i] = static_cast<float>(body.Process(noise.Next()) * std::exp(-age / 0.005));
        }
        MixInto(mix, clap, t, 0.6 + 0.4 * unit(timing));
    }
    for (double f : {kC5, kE5, kG5})
        MixInto(mix, Tone(kTotal, Steady(f), kBell, Struck(0.02, 0.5)), 0.0, 0.06);
    mix.resize(SampleCount(kTotal));
    // Round off the loudest claps so the crowd sounds full rather than spiky.
    NormalisePeak(mix, 1.0);
    for (float& s : mix)
        s = static_cast<float>(std::tanh(kClapDrive * s));
    return Finished(mix, 0.2);
}

// A wail falling by more than an octave, with a trembling voice.
Samples Cry()
{
    constexpr double kTotal = 0.8;
    const Curve pitch = [](double t) {
        const double glide = 880 * std::pow(260.0 / 880.0, t / kTotal);
        return glide * (1 + 0.03 * std::sin(kTwoPi * 7 * t));
    };
    std::array<double, 10> saw{};
    for (size_t k = 0; k < saw.size(); ++k)
        saw[k] = 1.0 / static_cast<double>(k + 1);
    const Curve swell = [](double t) { return std::min(1.0, t / 0.03); };
    Samples voice = Tone(kTotal, pitch, saw, swell);

    // A vowel-like resonance on top of the raw voice.
    Biquad vowel = Biquad::BandPass(1000, 2.0);
    for (float& s : voice)
        s = static_cast<float>(0.4 * s + vowel.Process(s));
    return Finished(voice, 0.15);
}

// Wind through a resonance that sweeps up and back down, over a low rumble.
Samples Whoosh()
{
    constexpr double kTotal = 1.5;
    Noise noise(31337);
    Biquad high = Biquad::BandPass(300, 2.5);
    Biquad low = Biquad::BandPass(200, 2.0);
    Biquad rumble = Biquad::LowPass(140, 0.7);
    Samples out(SampleCount(kTotal));
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double arc = std::sin(std::numbers::pi * t / kTotal);
        high.RetuneBandPass(300 + 1300 * std::pow(arc, 2.0), 2.5);
        low.RetuneBandPass(180 + 500 * arc, 2.0);
        const double n = noise.Next();
        const double wind = high.Process(n) + 0.7 * low.Process(n) + 1.5 * rumble.Process(n);
        out[i] = static_cast<float>(wind * std::pow(arc, 1.5));
    }
    return Finished(out, 0.05);
}

constexpr std::array kCues{
    Cue{"m04cat1A.wav", &StartUpJingle},
    Cue{"coin08.wav", &CoinDrop},
    Cue{"boing5.wav", &Boing},
    Cue{"bottle.wav", &BottleTock},
    Cue{"munderattk.wav", &Warning},
    Cue{"Applaus.wav", &Applause},
    Cue{"cri.wav", &Cry},
    Cue{"FX.WAV", &Whoosh},
};

}  // namespace

std::span<const Cue> GameCues()
{
    return kCues;
}

}  // namespace assetgen
