#pragma once
// A colour with 8-bit channels, as stored in textures and vertex colours. Alpha defaults to 255.

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"

namespace engine {

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    // Clamps each channel to 0..1 and rounds to the nearest step (halves to even).
    static Color32 FromColor(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }
    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    static Color32 Lerp(Color32 x, Color32 y, float t) {
        return FromColor(Color::Lerp(x.ToColor(), y.ToColor(), t));
    }
    // Packed as 0xRRGGBBAA.
    constexpr std::uint32_t ToRGBA() const {
        return (std::uint32_t{r} << 24) | (std::uint32_t{g} << 16) | (std::uint32_t{b} << 8) | a;
    }
    static constexpr Color32 FromRGBA(std::uint32_t rgba) {
        return {static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
                static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba)};
    }

    constexpr bool operator==(const Color32&) const = default;

  private:
    static std::uint8_t Channel(float v) {
        // NaN compares false everywhere, so it lands on 0 through the clamp's first test failing.
        const float c = v > 0.0f ? Mathf::Min(v, 1.0f) : 0.0f;
        return static_cast<std::uint8_t>(Mathf::Round(c * 255.0f));
    }
};

}  // namespace engine
