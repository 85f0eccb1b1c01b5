// Shaping, bidi, wrapping and alignment, measured on the CPU with DejaVu Sans: no GPU involved.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/log/LogCapture.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

class TextLayoutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        font = Font::LoadDefault();
        ASSERT_NE(font, nullptr) << "DejaVu Sans is part of fonts-dejavu-core";
    }

    TextLayoutResult Lay(std::string_view text, TextStyle style = {}, Vector2 box = {}) {
        TextLayoutResult r;
        TextLayout::Layout(*font, &atlas, text, style, box, r);
        return r;
    }

    // The glyph the shaper picks for one code point on its own (its isolated form).
    std::uint32_t IsolatedGlyph(std::string_view letter) {
        auto r = Lay(letter);
        return r.quads.empty() ? 0 : r.quads[0].glyph;
    }

    std::shared_ptr<Font> font;
    GlyphAtlas atlas;
};

TEST_F(TextLayoutTest, ArabicIsShapedJoinedAndRightToLeft) {
    // "marhaban": five letters that all join, so every contextual form differs from the isolated one
    // except where a letter does not join to the left (ر and ا end a joined group).
    const std::string word = "مرحبا";
    auto r = Lay(word);
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_TRUE(r.lines[0].rightToLeft);
    ASSERT_EQ(r.quads.size(), 5u);
    // Visual order is left to right on screen, so the logical order must run backwards.
    for (std::size_t i = 1; i < r.quads.size(); ++i) {
        EXPECT_LT(r.quads[i].cluster, r.quads[i - 1].cluster) << "quad " << i;
        EXPECT_GT(r.quads[i].x0, r.quads[i - 1].x0) << "quad " << i;
    }
    // The first letter (م) is the rightmost quad and takes its initial form; ح and ب are medial.
    // Each of these letters takes two bytes of UTF-8.
    int joinedForms = 0;
    for (const GlyphQuad& q : r.quads) {
        if (q.glyph != IsolatedGlyph(word.substr(q.cluster * 2, 2))) ++joinedForms;
    }
    EXPECT_GE(joinedForms, 4) << "Arabic letters were not joined";
}

TEST_F(TextLayoutTest, ScriptsRenderWithRealGlyphsInReadingOrder) {
    struct Case {
        const char* name;
        const char* text;
        std::size_t glyphs;
    };
    const Case cases[] = {
        {"Russian", "Привет", 6},
        {"Turkish dotted and dotless i", "İıĞğŞş", 6},
        {"German", "Größe", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = Lay(c.text);
        ASSERT_EQ(r.quads.size(), c.glyphs);
        EXPECT_FALSE(r.lines[0].rightToLeft);
        for (std::size_t i = 0; i < r.quads.size(); ++i) {
            EXPECT_NE(r.quads[i].glyph, 0u) << "missing glyph (.notdef) at " << i;
            if (i > 0) {
                EXPECT_GT(r.quads[i].cluster, r.quads[i - 1].cluster);
            }
        }
    }
}

TEST_F(TextLayoutTest, MixedDirectionLineKeepsLatinLeftAndReversesArabicRun) {
    // Left-to-right paragraph "abc <arabic> 12": digits after Arabic letters belong to the Arabic run,
    // so they are drawn to its left, and the Arabic letters run right to left.
    auto r = Lay("abc مرحبا 12");
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_FALSE(r.lines[0].rightToLeft);
    std::vector<std::uint32_t> clusters;
    for (const GlyphQuad& q : r.quads)
        clusters.push_back(q.cluster);
    const std::vector<std::uint32_t> expected = {0, 1, 2, 10, 11, 8, 7, 6, 5, 4};
    EXPECT_EQ(clusters, expected);
}

TEST_F(TextLayoutTest, RightToLeftParagraphPutsLatinWordOnTheLeft) {
    // Arabic first makes the paragraph right-to-left: the Latin word that follows in logical order is
    // drawn to the left of the Arabic word.
    auto r = Lay("مرحبا abc");
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_TRUE(r.lines[0].rightToLeft);
    ASSERT_FALSE(r.quads.empty());
    EXPECT_EQ(r.quads.front().cluster, 6u) << "'a' should be leftmost";
    EXPECT_EQ(r.quads.back().cluster, 0u) << "the first Arabic letter should be rightmost";
}

TEST_F(TextLayoutTest, WrapsAtSpacesAndBreaksLongWords) {
    TextStyle style;
    style.fontSize = 20;
    style.wrap = true;
    const float word = TextLayout::Measure(*font, "word", style).x;
    struct Case {
        const char* text;
        float boxWidth;
        std::size_t lines;
    };
    const Case cases[] = {
        {"word word word", word * 3.5f, 1},
        {"word word word", word * 2.6f, 2},
        {"word word word", word * 1.2f, 3},
        {"wordwordword", word * 1.2f, 3},  // no space: broken inside the word
        {"word\n\nword", 0.0f, 3},         // explicit newlines keep the empty line
        {"كلمة كلمة كلمة", TextLayout::Measure(*font, "كلمة", style).x * 1.3f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto r = Lay(c.text, style, {c.boxWidth, 0});
        EXPECT_EQ(r.lines.size(), c.lines);
        for (const TextLine& line : r.lines) {
            if (c.boxWidth > 0) {
                EXPECT_LE(line.width, c.boxWidth + 0.01f);
            }
        }
        for (const GlyphQuad& q : r.quads)
            EXPECT_LE(q.y1, r.size.y + 1.0f);
    }
}

TEST_F(TextLayoutTest, AlignsLinesInTheBox) {
    struct Case {
        TextAlignment h;
        TextVerticalAlignment v;
        float expectedX;  // as a fraction of the free width
        float expectedY;  // as a fraction of the free height
    };
    const Case cases[] = {
        {TextAlignment::Left, TextVerticalAlignment::Top, 0.0f, 0.0f},
        {TextAlignment::Center, TextVerticalAlignment::Middle, 0.5f, 0.5f},
        {TextAlignment::Right, TextVerticalAlignment::Bottom, 1.0f, 1.0f},
    };
    const Vector2 box{400, 200};
    for (const Case& c : cases) {
        TextStyle style;
        style.alignment = c.h;
        style.verticalAlignment = c.v;
        auto r = Lay("Hello", style, box);
        ASSERT_EQ(r.lines.size(), 1u);
        const float freeX = box.x - r.lines[0].width;
        const float freeY = box.y - r.size.y;
        EXPECT_NEAR(r.lines[0].x, freeX * c.expectedX, 0.01f);
        const FontMetrics m = font->GetMetrics(32);
        EXPECT_NEAR(r.lines[0].baseline, m.ascender + freeY * c.expectedY, 0.01f);
    }
}

TEST_F(TextLayoutTest, MeasuringNeedsNoAtlasAndMatchesLayout) {
    TextStyle style;
    style.fontSize = 24;
    const Vector2 measured = TextLayout::Measure(*font, "Привет, мир", style);
    auto r = Lay("Привет, мир", style);
    EXPECT_GT(measured.x, 50.0f);
    EXPECT_FLOAT_EQ(measured.x, r.size.x);
    EXPECT_FLOAT_EQ(measured.y, r.size.y);
    EXPECT_EQ(TextLayout::Measure(*font, "", style).x, 0.0f);
}

TEST_F(TextLayoutTest, MalformedUtf8ShowsReplacementCharacters) {
    const std::string bad = std::string("ok") + '\xC3' + '\xFF' + "\xE2\x82" + "!";
    const std::u32string decoded = DecodeUtf8(bad);
    EXPECT_EQ(decoded, std::u32string(U"ok\uFFFD\uFFFD\uFFFD!"));
    EXPECT_EQ(DecodeUtf8("\xF0\x9F\x98\x80"), std::u32string(U"\U0001F600"));
    EXPECT_EQ(DecodeUtf8("\xC0\x80"), std::u32string(U"\uFFFD")) << "overlong encodings are rejected";
    auto r = Lay(bad);
    EXPECT_EQ(r.lines.size(), 1u);
}

TEST(FontTest, MissingFileIsAnErrorNamingThePath) {
    LogCapture log;
    std::string error;
    EXPECT_EQ(Font::Load("/nonexistent/Nope.ttf", &error), nullptr);
    EXPECT_NE(error.find("/nonexistent/Nope.ttf"), std::string::npos);
    EXPECT_TRUE(log.Has(LogLevel::Error, "Nope.ttf"));
}

TEST(GlyphAtlasTest, GlyphsAreCachedAndKeepTheirPlaceWhenTheAtlasGrows) {
    auto font = Font::LoadDefault();
    ASSERT_NE(font, nullptr);
    GlyphAtlas atlas(128, 32, 1024);
    TextLayoutResult first;
    TextLayout::Layout(*font, &atlas, "A", {}, {}, first);
    ASSERT_EQ(first.quads.size(), 1u);
    const GlyphQuad a = first.quads[0];
    auto texel = [&](float u, float v) {
        return atlas.pixels()[static_cast<std::size_t>(v) * atlas.width() + static_cast<std::size_t>(u)];
    };
    std::vector<std::uint8_t> glyphPixels;
    for (float v = a.v0; v < a.v1; ++v)
        for (float u = a.u0; u < a.u1; ++u)
            glyphPixels.push_back(texel(u, v));

    // Same text again: nothing new is rasterised.
    const auto version = atlas.version();
    TextLayout::Layout(*font, &atlas, "A", {}, {}, first);
    EXPECT_EQ(atlas.version(), version);

    // Many sizes force the atlas to grow; the first glyph's texels stay where they were.
    TextLayoutResult other;
    for (int size = 20; size < 60; size += 4) {
        TextStyle style;
        style.fontSize = static_cast<float>(size);
        TextLayout::Layout(*font, &atlas, "Wg", style, {}, other);
    }
    EXPECT_GT(atlas.height(), 32);
    std::vector<std::uint8_t> after;
    for (float v = a.v0; v < a.v1; ++v)
        for (float u = a.u0; u < a.u1; ++u)
            after.push_back(texel(u, v));
    EXPECT_EQ(after, glyphPixels);
}

TEST(GlyphAtlasTest, FullAtlasLogsOnceAndDropsGlyphs) {
    auto font = Font::LoadDefault();
    ASSERT_NE(font, nullptr);
    LogCapture log;
    GlyphAtlas atlas(64, 32, 32);
    TextStyle style;
    style.fontSize = 30;
    TextLayoutResult r;
    TextLayout::Layout(*font, &atlas, "ABCDEFGHIJ", style, {}, r);
    EXPECT_LT(r.quads.size(), 10u);
    EXPECT_EQ(log.Count(LogLevel::Error, "full"), 1);
}

}  // namespace
}  // namespace engine
