/*
 * Converts colours to and from hex text, HSV and linear light. Text passes through HexDigit on the
 * way in and ToByte on the way out, so it holds 256 steps per channel and cannot carry HDR values.
 * The HSV functions ignore alpha, while linear() and gamma() run r, g and b through one curve and
 * copy alpha.
 */
#include "engine/math/Color.h"

#include <fmt/format.h>

#include <cmath>

namespace engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

int ToByte(float v) {
    const float c = v > 0.0f ? Mathf::Min(v, 1.0f) : 0.0f;  // NaN lands on 0
    // 0.5 becomes 127.5, which rounds to the even 128.
    return static_cast<int>(Mathf::Round(c * 255.0f));
}

float ToLinear(float c) {
    // The straight piece near black also takes negative input, which pow would turn into NaN.
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
float ToGamma(float c) {
    return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view hex) {
    if (hex.size() != 7 && hex.size() != 9) return std::nullopt;
    if (hex[0] != '#') return std::nullopt;
    float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    // Each step reads one digit pair after the '#', so "#RRGGBB" ends after three pairs and leaves
    // alpha at 1.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        const int hi = HexDigit(hex[i + 1]);
        const int lo = HexDigit(hex[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::ToHex(bool includeAlpha) const {
    if (includeAlpha)
        return fmt::format("#{:02X}{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b), ToByte(a));
    return fmt::format("#{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b));
}

Color Color::HSVToRGB(float h, float s, float v) {
    // Hue wraps, so 1.25 acts as 0.25 and scales to 1.5: sector 1, f 0.5. v is not clamped, which
    // lets HDR values through.
    h = Mathf::Repeat(h, 1.0f) * 6.0f;
    s = Mathf::Clamp01(s);
    const int sector = Mathf::Clamp(static_cast<int>(h), 0, 5);
    const float f = h - static_cast<float>(sector);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (sector) {
        case 0:
            return {v, t, p, 1.0f};
        case 1:
            return {q, v, p, 1.0f};
        case 2:
            return {p, v, t, 1.0f};
        case 3:
            return {p, q, v, 1.0f};
        case 4:
            return {t, p, v, 1.0f};
        default:
            return {v, p, q, 1.0f};
    }
}

void Color::RGBToHSV(Color c, float& h, float& s, float& v) {
    const float max = c.maxColorComponent();
    const float min = Mathf::Min(c.r, Mathf::Min(c.g, c.b));
    const float delta = max - min;
    v = max;
    s = max > 0.0f ? delta / max : 0.0f;
    // Greys have no hue; leaving here with 0 avoids dividing by a zero delta.
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    float sixths = 0.0f;
    if (max == c.r) {
        sixths = (c.g - c.b) / delta;
    } else if (max == c.g) {
        sixths = 2.0f + (c.b - c.r) / delta;
    } else {
        sixths = 4.0f + (c.r - c.g) / delta;
    }
    // Magenta reaches this with (0 - 1) / 1 = -1 sixths, and Repeat wraps -1/6 to about 0.833.
    h = Mathf::Repeat(sixths / 6.0f, 1.0f);
}

Color Color::linear() const {
    return {ToLinear(r), ToLinear(g), ToLinear(b), a};
}
Color Color::gamma() const {
    return {ToGamma(r), ToGamma(g), ToGamma(b), a};
}

}  // namespace engine
