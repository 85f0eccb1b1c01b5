#pragma once
// The tween library's own seedable random numbers (xorshift64*), so shakes are reproducible in tests
// without depending on the engine's shared generator.

#include <cstdint>

namespace engine {

class TweenRandom {
  public:
    explicit TweenRandom(uint64_t seed = 0x9E3779B97F4A7C15ull) { Seed(seed); }
    void Seed(uint64_t seed) { state_ = seed ? seed : 0x9E3779B97F4A7C15ull; }

    uint64_t Next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 0x2545F4914F6CDD1Dull;
    }
    // Uniform in [0, 1).
    float Value() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24); }
    // Uniform in [a, b].
    float Range(float a, float b) { return a + (b - a) * Value(); }

  private:
    uint64_t state_ = 0;
};

}  // namespace engine
