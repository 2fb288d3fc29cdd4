// The sound effects, synthesised: each a short, distinct signature within the suggested durations.
#include "Families.h"
#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

using Samples = std::vector<double>;

constexpr double twoPi = 2 * M_PI;

// Every tone and noise burst is added into a buffer of this length, truncated to whole samples,
// and none of them ever grows it.
Samples silence(double seconds) {
    return Samples(static_cast<size_t>(seconds * sampleRate), 0.0);
}

// A fixed-seed generator, so the noise is the same on every run.
struct Noise {
    uint32_t state;
    double next() {
        // A linear congruential step. next takes the top 24 bits of the state, 0 to 16777215, and
        // maps them onto -1 up to just below 1, so 2^23 gives 0.
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / double(1 << 23) - 1.0;
    }
};

// A sine sweeping from f0 to f1 with an exponential decay, added in at `start` seconds.
void addTone(Samples& s, double start, double seconds, double f0, double f1, double level, double decay) {
    size_t from = static_cast<size_t>(start * sampleRate);
    // `count` is clipped so a sound never writes past the end of the buffer; a start beyond the
    // end gives a count of 0.
    size_t count = std::min(static_cast<size_t>(seconds * sampleRate), s.size() - std::min(s.size(), from));
    double phase = 0;
    for (size_t i = 0; i < count; ++i) {
        double t = double(i) / sampleRate;
        double f = f0 + (f1 - f0) * t / seconds;
        // The frequency sweeps linearly over `seconds`. The phase is summed step by step so
        // changing frequency never makes it jump, and the attack ramps the level up over the first
        // 4 ms.
        phase += twoPi * f / sampleRate;
        double attack = std::min(1.0, t / 0.004);
        s[from + i] += level * attack * std::exp(-decay * t) * std::sin(phase);
    }
}

// A bell-like note: the tone with two quieter overtones.
void addChime(Samples& s, double start, double seconds, double f, double level) {
    addTone(s, start, seconds, f, f, level, 5);
    // The overtones at 2f and 3f decay at 8 and 12, faster than the note's 5, so the sound mellows
    // as it fades.
    addTone(s, start, seconds, 2 * f, 2 * f, level * 0.35, 8);
    addTone(s, start, seconds, 3 * f, 3 * f, level * 0.12, 12);
}

// Low-passed noise whose cut-off follows `brightness` (0 to 1 over the burst) under an envelope.
void addNoise(Samples& s, double start, double seconds, double level, Noise& noise,
              double (*brightness)(double), double (*envelope)(double)) {
    size_t from = static_cast<size_t>(start * sampleRate);
    size_t count = std::min(static_cast<size_t>(seconds * sampleRate), s.size() - std::min(s.size(), from));
    double low = 0;
    for (size_t i = 0; i < count; ++i) {
        double u = double(i) / count;
        double a = std::clamp(brightness(u), 0.01, 1.0);
        // A one-pole low-pass: `a` near 1 passes the raw noise, and near 0.01 it barely moves,
        // giving a dull rumble.
        low += a * (noise.next() - low);
        s[from + i] += level * envelope(u) * low;
    }
}

std::vector<int16_t> pcm(const Samples& s) {
    // The floor keeps pure silence from dividing by zero. A peak of 2.0 gives a gain of 0.4, so
    // that sample becomes 0.8 * 32767, about 26214.
    double peak = 1e-9;
    for (double v : s)
        peak = std::max(peak, std::fabs(v));
    double gain = 0.8 / peak;
    std::vector<int16_t> out(s.size());
    for (size_t i = 0; i < s.size(); ++i)
        out[i] = static_cast<int16_t>(std::lround(s[i] * gain * 32767));
    return out;
}

Samples tap() {
    Samples s = silence(0.12);
    addTone(s, 0, 0.12, 1400, 1100, 1.0, 45);
    return s;
}

Samples secondTap() {
    Samples s = silence(0.16);
    addTone(s, 0, 0.07, 900, 900, 1.0, 50);
    addTone(s, 0.07, 0.09, 1300, 1300, 0.8, 50);
    return s;
}

Samples pickUp() {
    Samples s = silence(0.25);
    addTone(s, 0, 0.25, 380, 950, 1.0, 9);
    return s;
}

Samples putDown() {
    Samples s = silence(0.25);
    addTone(s, 0, 0.25, 620, 180, 1.0, 14);
    addTone(s, 0, 0.05, 120, 90, 0.6, 40);
    return s;
}

Samples swoosh() {
    Samples s = silence(0.35);
    Noise noise{7};
    addNoise(
        s, 0, 0.35, 1.0, noise, [](double u) { return 0.04 + 0.5 * std::sin(M_PI * u); },
        [](double u) { return std::sin(M_PI * std::pow(u, 0.7)); });
    return s;
}

Samples reward(const double (&notes)[3]) {
    Samples s = silence(0.75);
    for (int i = 0; i < 3; ++i)
        addChime(s, i * 0.12, 0.75 - i * 0.12, notes[i], 1.0);
    return s;
}

Samples applause() {
    Samples s = silence(2.5);
    Noise noise{2024};
    Noise timing{99};
    // Many short claps at scattered times, thinning out towards the end.
    for (int i = 0; i < 260; ++i) {
        double u = (timing.next() + 1) / 2;
        // `u` lies between 0 and 1, and squaring it crowds the starts early: half the claps begin
        // within about 0.59 s. The last begins before 2.35, so its 0.03 ends before 2.5.
        double start = 2.35 * u * u;
        addNoise(
            s, start, 0.03, 0.5 + 0.25 * timing.next(), noise, [](double) { return 0.55; },
            [](double v) { return std::exp(-7 * v); });
    }
    return s;
}

} // namespace

void synthesiseEffects(Output& out) {
    constexpr double reward1[] = {523.25, 659.25, 783.99};  // C, E, G
    constexpr double reward2[] = {783.99, 987.77, 1174.66}; // G, B, D
    out.wav(pcm(tap()), "assets/sounds/buttonTap.wav");
    out.wav(pcm(secondTap()), "assets/sounds/buttonTap2.wav");
    out.wav(pcm(pickUp()), "assets/sounds/pickUp.wav");
    out.wav(pcm(putDown()), "assets/sounds/putDown.wav");
    out.wav(pcm(swoosh()), "assets/sounds/swoosh.wav");
    out.wav(pcm(reward(reward1)), "assets/sounds/reward1.wav");
    out.wav(pcm(reward(reward2)), "assets/sounds/reward2.wav");
    out.wav(pcm(applause()), "assets/sounds/applause.wav");
}

} // namespace assetgen
