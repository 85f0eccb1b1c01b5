/*
 * Builds sounds as plain float buffers. Sine, Sweep and Noise each return a new buffer sized from
 * rate and seconds; Mix and Shape then change a buffer in place. Levels are not limited here, so
 * mixed sums may pass 1. Shape scales whatever is already in the buffer, so parts mixed in later
 * keep their own level.
 */
#include "tools/make-sounds/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sounds {

namespace {

size_t Frames(int sampleRate, float seconds) {
    // Rounds to the nearest frame: 0.25 s at 22050 Hz is 5512.5, giving 5513.
    return size_t(std::lround(double(seconds) * sampleRate));
}

}  // namespace

std::vector<float> Sine(int sampleRate, float seconds, float hz, float amplitude) {
    std::vector<float> out(Frames(sampleRate, seconds));
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = amplitude * float(std::sin(2.0 * std::numbers::pi * hz * double(i) / sampleRate));
    return out;
}

std::vector<float> Sweep(int sampleRate, float seconds, float fromHz, float toHz, float amplitude) {
    std::vector<float> out(Frames(sampleRate, seconds));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        // A single sample would otherwise divide by zero.
        const double t = out.size() > 1 ? double(i) / double(out.size() - 1) : 0.0;
        // Summing the phase step by step keeps the wave continuous while the pitch moves.
        phase += 2.0 * std::numbers::pi * (fromHz + (toHz - fromHz) * t) / sampleRate;
        out[i] = amplitude * float(std::sin(phase));
    }
    return out;
}

std::vector<float> Noise(int sampleRate, float seconds, float amplitude, float smoothing, uint32_t seed) {
    std::vector<float> out(Frames(sampleRate, seconds));
    // Xorshift never leaves zero, so seed 0 becomes 1.
    uint32_t state = seed ? seed : 1;
    float low = 0;
    for (float& s : out) {
        // xorshift32: a fixed sequence for a seed, whatever the platform's random library does.
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const float white = float(state) / float(UINT32_MAX) * 2.0f - 1.0f;
        low = smoothing * low + (1.0f - smoothing) * white;
        s = amplitude * low;
    }
    return out;
}

void Mix(std::vector<float>& into, const std::vector<float>& other, size_t offset) {
    if (into.size() < offset + other.size()) into.resize(offset + other.size(), 0.0f);
    for (size_t i = 0; i < other.size(); ++i)
        into[offset + i] += other[i];
}

void Shape(std::vector<float>& samples, int sampleRate, const Envelope& envelope) {
    // At least one frame, so a zero attack or release cannot divide by zero.
    const double attackFrames = std::max(1.0, double(envelope.attack) * sampleRate);
    const double releaseFrames = std::max(1.0, double(envelope.release) * sampleRate);
    const size_t n = samples.size();
    for (size_t i = 0; i < n; ++i) {
        double gain = std::min(1.0, double(i) / attackFrames);
        // The lower ramp wins, so short sounds may never reach full level. The last sample keeps
        // 1/releaseFrames of the level.
        gain = std::min(gain, double(n - i) / releaseFrames);
        if (envelope.decay > 0 && double(i) > attackFrames)
            gain *= std::exp(-double(envelope.decay) * (double(i) - attackFrames) / sampleRate);
        samples[i] *= float(gain);
    }
}

}  // namespace sounds
