/*
 * Checks colour parsing, formatting, arithmetic and colour-space conversion. Float channels
 * nominally run from 0 to 1 but arithmetic may leave that range; turning them into bytes, as hex
 * text or as Color32, clamps, rounds to nearest and maps NaN to 0. Results are compared exactly
 * except where hue or gamma maths brings rounding error.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"

namespace engine {
namespace {

// Six digits give alpha 1 and eight carry it: "80" is 128, so alpha becomes 128 / 255. Either
// letter case is accepted, and any other length or character gives no value.
TEST(ColorTest, FromHexTable) {
    const struct {
        const char* text;
        std::optional<Color> expected;
    } cases[] = {
        {"#FF0000", Color::red()},
        {"#00ff00", Color::green()},
        {"#0000FF80", Color{0, 0, 1, 128 / 255.0f}},
        {"#FFFFFF00", Color{1, 1, 1, 0}},
        {"#8040C0", Color{128 / 255.0f, 64 / 255.0f, 192 / 255.0f, 1}},
        {"", std::nullopt},
        {"#", std::nullopt},
        {"FF0000", std::nullopt},      // missing '#'
        {"#FF000", std::nullopt},      // too short
        {"#FF00000", std::nullopt},    // between the two lengths
        {"#FF0000FF0", std::nullopt},  // too long
        {"#GG0000", std::nullopt},     // not hex
        {"#FF 000", std::nullopt},     // space
        {"#-F0000", std::nullopt},     // sign
        {"red", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<Color> parsed = Color::FromHex(c.text);
        // Must be an ASSERT: it guarantees that `expected` holds a value wherever `parsed` does,
        // before both are dereferenced.
        ASSERT_EQ(parsed.has_value(), c.expected.has_value());
        if (parsed) {
            EXPECT_EQ(*parsed, *c.expected);
        }
    }
}

TEST(ColorTest, ToHexRoundTripsAndClamps) {
    EXPECT_EQ(Color::red().ToHex(), "#FF0000FF");
    EXPECT_EQ(Color::red().ToHex(false), "#FF0000");
    // 2 clamps to FF and -1 to 00, while 0.5 * 255 = 127.5 rounds up to 128, which is 80 in hex.
    EXPECT_EQ((Color{2, -1, 0.5f, 0}).ToHex(), "#FF008000");
    EXPECT_EQ((Color{std::nanf(""), 0, 0, 1}).ToHex(), "#000000FF");
    for (const char* text : {"#12AB9F", "#00000000", "#C0FFEE42"}) {
        // Nine characters, counting the '#', mean the text has alpha digits, so the output is
        // asked for in the same form. ToHex writes capitals, so the inputs use them too.
        const std::string hex = Color::FromHex(text)->ToHex(std::string_view(text).size() == 9);
        EXPECT_EQ(hex, text);
    }
}

TEST(ColorTest, ArithmeticAndLerp) {
    // Alpha is added like the other channels and is not clamped: 1 + 1 = 2.
    EXPECT_EQ(Color::red() + Color::green(), (Color{1, 1, 0, 2}));
    EXPECT_EQ(Color::white() * Color::red(), Color::red());
    EXPECT_EQ(Color::white() * 0.5f, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color::gray());
    // Lerp clamps its factor, so 3 acts as 1.
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 3), Color::white());
    EXPECT_EQ((Color{0.1f, 0.2f, 0.3f}).a, 1.0f);
}

// Hue is a fraction of a full turn: {1, 0, 0.5} lies at 330 degrees, or 11/12. Grey has no hue,
// and 0 is expected for it.
TEST(ColorTest, HsvRoundTrip) {
    const struct {
        Color rgb;
        float h, s, v;
    } cases[] = {
        {Color::red(), 0, 1, 1},     {Color::green(), 1.0f / 3, 1, 1},      {Color::blue(), 2.0f / 3, 1, 1},
        {Color::gray(), 0, 0, 0.5f}, {Color{1, 0, 0.5f}, 11.0f / 12, 1, 1},
    };
    for (const auto& c : cases) {
        // Starting at -1, outside the valid range, exposes an output that was not written.
        float h = -1, s = -1, v = -1;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f);
        EXPECT_NEAR(s, c.s, 1e-5f);
        EXPECT_NEAR(v, c.v, 1e-5f);
        EXPECT_EQ(Color::HSVToRGB(c.h, c.s, c.v), c.rgb);
    }
}

TEST(ColorTest, LinearAndGammaAreInverse) {
    const Color c{0.2f, 0.5f, 0.9f, 0.3f};
    const Color back = c.linear().gamma();
    EXPECT_NEAR(back.r, c.r, 1e-5f);
    EXPECT_NEAR(back.g, c.g, 1e-5f);
    EXPECT_NEAR(back.b, c.b, 1e-5f);
    // Exact, since alpha takes no part in the gamma conversion.
    EXPECT_EQ(back.a, c.a);
    EXPECT_NEAR(Color::gray().linear().r, 0.2140f, 1e-4f);
}

TEST(Color32Test, ConvertsWithRoundingAndClamping) {
    const struct {
        Color in;
        Color32 expected;
    } cases[] = {
        {Color::white(), {255, 255, 255, 255}},
        {Color::clear(), {0, 0, 0, 0}},
        {{0.5f, 2, -1, 1}, {128, 255, 0, 255}},
        {{std::nanf(""), 0, 0, 1}, {0, 0, 0, 255}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Color32::FromColor(c.in), c.expected);
    }
    const Color32 c{12, 34, 56, 78};
    EXPECT_EQ(Color32::FromColor(c.ToColor()), c);
    EXPECT_EQ(Color32::FromRGBA(c.ToRGBA()), c);
    // Red sits in the top byte and alpha in the lowest: 12, 34, 56, 78 are 0C, 22, 38, 4E.
    EXPECT_EQ(c.ToRGBA(), 0x0C22384Eu);
    EXPECT_EQ((Color32{}).a, 255);
}

}  // namespace
}  // namespace engine
