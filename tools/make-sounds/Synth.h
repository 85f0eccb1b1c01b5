#pragma once
// The generators behind the game's placeholder sounds: tones, sweeps and noise with simple envelopes.
// Everything is deterministic, so running the tool again gives the same files.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sounds {

struct Envelope {
    float attack = 0.005f;  // seconds to full level
    float release = 0.02f;  // seconds back to silence at the end
    float decay = 0;        // exponential fall per second after the attack (0: none)
};

// A sine of `hz` at `amplitude` for `seconds`.
std::vector<float> Sine(int sampleRate, float seconds, float hz, float amplitude);
// A sine gliding from `fromHz` to `toHz`.
std::vector<float> Sweep(int sampleRate, float seconds, float fromHz, float toHz, float amplitude);
// White noise through a one-pole low-pass (`smoothing` 0: none .. near 1: dull).
std::vector<float> Noise(int sampleRate, float seconds, float amplitude, float smoothing, uint32_t seed);
// Adds `other` into `into` from sample `offset` on (growing `into` if need be).
void Mix(std::vector<float>& into, const std::vector<float>& other, size_t offset = 0);
void Shape(std::vector<float>& samples, int sampleRate, const Envelope& envelope);

}  // namespace sounds
