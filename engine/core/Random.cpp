/*
 * Draws the game's random numbers, points and rotations from a single process-wide xoshiro128**
 * state. Every draw advances that state, so the order and number of calls decide what later calls
 * return, and InitState restarts the sequence for all callers.
 */
#include "engine/core/Random.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// xoshiro128**: small, fast and the same on every platform.
struct Xoshiro {
    uint32_t s[4];
    static uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
    uint32_t Next() {
        const uint32_t result = Rotl(s[1] * 5, 7) * 9;
        const uint32_t t = s[1] << 9;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 11);
        return result;
    }
    // The two 64-bit words come from different inputs through a one-to-one mix, so the state
    // cannot be all zero, which xoshiro would never leave. A seed of 0 works too.
    void Seed(uint64_t seed) {
        // splitmix64 spreads the seed over the state.
        for (int i = 0; i < 4; i += 2) {
            seed += 0x9E3779B97F4A7C15ull;
            uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            z ^= z >> 31;
            s[i] = uint32_t(z);
            s[i + 1] = uint32_t(z >> 32);
        }
    }
};

Xoshiro& Gen() {
    static Xoshiro g = [] {
        Xoshiro x{};
        x.Seed(0x5EED);
        return x;
    }();
    return g;
}

}  // namespace

void Random::InitState(uint64_t seed) { Gen().Seed(seed); }
uint32_t Random::NextUInt() { return Gen().Next(); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened to 64 bits because the span of two ints can overflow int. For Range(3, 7) the span
    // is 4, and a draw of 0x80000000 gives r = 2, so the result is 5.
    uint64_t span = uint64_t(int64_t(maxExclusive) - int64_t(minInclusive));
    // Multiply-shift keeps the bias below 2^-32 for any span that fits an int.
    uint64_t r = (uint64_t(Gen().Next()) * span) >> 32;
    return int(int64_t(minInclusive) + int64_t(r));
}

// Keeps the top 24 bits, which a float holds exactly; dividing by 2^24 - 1 makes 1.0 reachable.
float Random::value() { return float(Gen().Next() >> 8) / float((1u << 24) - 1); }

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

Vector3 Random::onUnitSphere() {
    // Bands of equal height on a sphere have equal area, so a uniform z with a uniform angle
    // covers it evenly.
    float z = Range(-1.0f, 1.0f);
    float a = Range(0.0f, 2 * Mathf::PI);
    float r = std::sqrt(std::max(0.0f, 1 - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}

Vector3 Random::insideUnitSphere() { return onUnitSphere() * std::cbrt(value()); }

Vector2 Random::insideUnitCircle() {
    float a = Range(0.0f, 2 * Mathf::PI);
    // Area grows with the square of the radius: a draw of 0.25 gives radius 0.5, which encloses a
    // quarter of the disc.
    float r = std::sqrt(value());
    return {r * std::cos(a), r * std::sin(a)};
}

Quaternion Random::rotation() {
    // Uniform over rotations (Shoemake).
    float u1 = value(), u2 = value() * 2 * Mathf::PI, u3 = value() * 2 * Mathf::PI;
    float a = std::sqrt(1 - u1), b = std::sqrt(u1);
    return Quaternion{a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)};
}

}  // namespace engine

#include "engine/core/StaticReset.h"
ENGINE_ON_TEST_RESET() { engine::Random::InitState(0x5EED); }
