#include "engine/math/Mathf.h"

#include <bit>
#include <cstdint>

namespace engine {

namespace {

// Converts an already integral float to int, saturating instead of overflowing (which would be undefined).
int SaturateToInt(float f) {
    if (std::isnan(f)) return 0;
    if (f >= 2147483647.0f) return std::numeric_limits<int>::max();
    if (f <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(f);
}

}  // namespace

float Mathf::LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::Repeat(float t, float length) {
    const float r = t - std::floor(t / length) * length;
    // Rounding can land exactly on length for tiny negative t; keep the half-open range.
    return r >= length ? 0.0f : Clamp(r, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    if (!(deltaTime > 0.0f)) return current;
    // A critically damped spring, integrated with a Taylor approximation of exp(-omega * dt).
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Reaching or passing the real target ends the motion there, so it never overshoots.
    if ((originalTarget - current) * (output - originalTarget) >= 0.0f) {
        output = originalTarget;
        currentVelocity = 0.0f;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                             float maxSpeed, float deltaTime) {
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

int Mathf::RoundToInt(float f) {
    return SaturateToInt(std::nearbyint(f));
}
int Mathf::FloorToInt(float f) {
    return SaturateToInt(std::floor(f));
}
int Mathf::CeilToInt(float f) {
    return SaturateToInt(std::ceil(f));
}

int Mathf::NextPowerOfTwo(int value) {
    constexpr int kLargest = 1 << 30;
    if (value <= 1) return 1;
    if (value >= kLargest) return kLargest;
    return static_cast<int>(std::bit_ceil(static_cast<std::uint32_t>(value)));
}

int Mathf::ClosestPowerOfTwo(int value) {
    const int next = NextPowerOfTwo(value);
    const int prev = next > 1 ? next / 2 : 1;
    if (value >= (1 << 30)) return next;
    return (next - value) <= (value - prev) ? next : prev;
}

namespace {

// A fixed pseudo-random permutation of 0..255 (a small integer hash shuffles the identity once).
struct Permutation {
    std::uint8_t p[512];
    constexpr Permutation() : p() {
        std::uint8_t base[256] = {};
        for (int i = 0; i < 256; ++i)
            base[i] = static_cast<std::uint8_t>(i);
        std::uint32_t state = 0x9E3779B9u;
        for (int i = 255; i > 0; --i) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            const int j = static_cast<int>(state % static_cast<std::uint32_t>(i + 1));
            const std::uint8_t tmp = base[i];
            base[i] = base[j];
            base[j] = tmp;
        }
        for (int i = 0; i < 512; ++i)
            p[i] = base[i & 255];
    }
};

constexpr Permutation kPermutation;

float Fade(float t) {
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

// Dot product of the offset with one of eight gradients: the axes and the diagonals.
float Gradient(int hash, float x, float y) {
    switch (hash & 7) {
        case 0:
            return x + y;
        case 1:
            return -x + y;
        case 2:
            return x - y;
        case 3:
            return -x - y;
        case 4:
            return x;
        case 5:
            return -x;
        case 6:
            return y;
        default:
            return -y;
    }
}

}  // namespace

float Mathf::PerlinNoise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    const double fx = std::floor(static_cast<double>(x));
    const double fy = std::floor(static_cast<double>(y));
    // Wrap the cell index into the table without overflowing for huge inputs.
    const int xi = static_cast<int>(std::fmod(fx, 256.0) + 256.0) & 255;
    const int yi = static_cast<int>(std::fmod(fy, 256.0) + 256.0) & 255;
    const float xf = static_cast<float>(static_cast<double>(x) - fx);
    const float yf = static_cast<float>(static_cast<double>(y) - fy);
    const auto& p = kPermutation.p;
    const int aa = p[p[xi] + yi];
    const int ab = p[p[xi] + yi + 1];
    const int ba = p[p[xi + 1] + yi];
    const int bb = p[p[xi + 1] + yi + 1];
    const float u = Fade(xf);
    const float v = Fade(yf);
    const float x1 = LerpUnclamped(Gradient(aa, xf, yf), Gradient(ba, xf - 1.0f, yf), u);
    const float x2 = LerpUnclamped(Gradient(ab, xf, yf - 1.0f), Gradient(bb, xf - 1.0f, yf - 1.0f), u);
    // With these gradients the raw value stays within [-1, 1].
    return Clamp01(LerpUnclamped(x1, x2, v) * 0.5f + 0.5f);
}

}  // namespace engine
