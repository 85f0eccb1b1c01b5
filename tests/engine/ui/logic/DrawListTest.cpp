// The overlay quads the canvases produce: fills, clipping, outside-mask drawing, alpha, text order.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRenderer.h"
#include "tests/engine/ui/UIFixture.h"

using namespace engine;
using uitest::UIFixture;

namespace {

class DrawListTest : public UIFixture {
  protected:
    // Layout has to be settled before quads are read, so Rebuild runs first. AppendOverlay adds to
    // the vector, which is why it is cleared here. The result refers to the fixture's own vector:
    // the next Draw() overwrites it, so a test that compares two draws must copy the first.
    const std::vector<OverlayQuad>& Draw() {
        UISystem::Rebuild();
        quads.clear();
        UIRenderer::AppendOverlay(quads);
        return quads;
    }

    // Sums the full rects, ignoring clips and overlaps, so a spot covered by two quads counts
    // twice.
    static float Area(const std::vector<OverlayQuad>& qs) {
        float a = 0;
        for (const OverlayQuad& q : qs)
            a += q.rect.width * q.rect.height;
        return a;
    }

    std::vector<OverlayQuad> quads;
};

// What origin means depends on the method: for Horizontal 0 is left and 1 is right, for Vertical 1
// is the top, for Radial360 0 is the bottom and 2 is the top.
struct FillCase {
    const char* name;
    FillMethod method;
    int origin;
    float amount;
    // A point that must be covered and one that must not, as fractions of the image.
    Vector2 inside;
    Vector2 outside;
};

bool Covers(const std::vector<OverlayQuad>& qs, Vector2 p) {
    return std::any_of(qs.begin(), qs.end(), [&](const OverlayQuad& q) { return q.rect.Contains(p); });
}

}  // namespace

// Radial fills run clockwise. An eighth from the top spans 45 degrees: the point (0.6, 0.9) lies
// about 14 degrees past the top and is covered, while (0.9, 0.6) lies about 76 degrees past it and
// is not.
TEST_F(DrawListTest, AFilledImageDrawsItsFillAmount) {
    const FillCase cases[] = {
        {"horizontal from the left", FillMethod::Horizontal, 0, 0.25f, {0.2f, 0.5f}, {0.3f, 0.5f}},
        {"horizontal from the right", FillMethod::Horizontal, 1, 0.25f, {0.8f, 0.5f}, {0.7f, 0.5f}},
        {"vertical from the top", FillMethod::Vertical, 1, 0.6f, {0.5f, 0.5f}, {0.5f, 0.3f}},
        {"radial from the top, a quarter", FillMethod::Radial360, 2, 0.25f, {0.75f, 0.75f}, {0.25f, 0.75f}},
        {"radial from the top, an eighth", FillMethod::Radial360, 2, 0.125f, {0.6f, 0.9f}, {0.9f, 0.6f}},
        {"radial from the bottom, most", FillMethod::Radial360, 0, 0.8f, {0.25f, 0.25f}, {0.6f, 0.1f}},
    };
    RectTransform* rt = Rect("Bar", {100, 100, 200, 200});
    auto* image = Add<UIImage>(rt);
    image->type = ImageType::Filled;
    image->color = Color::red();
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillAmount = c.amount;
        const auto& qs = Draw();
        ASSERT_FALSE(qs.empty());
        // Overlapping pieces of a radial fill would push this share above the amount, and gaps
        // would pull it below.
        EXPECT_NEAR(Area(qs) / (200.0f * 200.0f), c.amount, 0.01f);
        // Fractions become canvas points: for the first case 0.2 gives x = 140, inside a bar that
        // ends at 150, and 0.3 gives x = 160, just beyond it.
        EXPECT_TRUE(Covers(qs, {100 + 200 * c.inside.x, 100 + 200 * c.inside.y}));
        EXPECT_FALSE(Covers(qs, {100 + 200 * c.outside.x, 100 + 200 * c.outside.y}));
        for (const OverlayQuad& q : qs) {
            // Texture coordinates follow the part of the image drawn.
            EXPECT_NEAR(q.uv.x, (q.rect.x - 100) / 200, 1e-4);
            EXPECT_NEAR(q.uv.height, q.rect.height / 200, 1e-4);
            EXPECT_EQ(q.color, Color::red());
        }
    }
    // An empty fill must give no quads at all, not quads of zero width.
    image->fillAmount = 0;
    EXPECT_TRUE(Draw().empty());
}

TEST_F(DrawListTest, GroupsFadeAndMasksClip) {
    RectTransform* panel = Rect("Panel", {100, 100, 200, 100});
    Add<RectMask2D>(panel);
    Add<CanvasGroup>(panel)->alpha = 0.5f;
    // Inner spans x 250..450 and y 150..350, so only its corner up to (300, 200) lies within the
    // panel.
    RectTransform* inner = Rect("Inner", {250, 150, 200, 200}, panel);
    auto* image = Add<UIImage>(inner);
    image->color = Color{1, 1, 1, 0.8f};
    const auto& qs = Draw();
    ASSERT_EQ(qs.size(), 1u);
    // The mask reaches the quad as its clip, equal to the panel's rect.
    EXPECT_EQ(qs[0].clip, (engine::Rect{100, 100, 200, 100}));
    // The group's alpha multiplies the image's own: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(qs[0].color.a, 0.4f);
    // Pointers outside the mask do not reach the clipped part.
    EXPECT_TRUE(EventSystem::RaycastAll({400, 300}).empty());
    // This point lies in both rects, yet there is one hit, because the panel has no graphic of its
    // own.
    EXPECT_EQ(EventSystem::RaycastAll({280, 180}).size(), 1u);

    panel->gameObject()->GetComponent<CanvasGroup>()->alpha = 0;
    EXPECT_TRUE(Draw().empty()) << "an invisible group draws nothing";
}

TEST_F(DrawListTest, AnImageDrawnOutsideItsMaskLeavesAHole) {
    RectTransform* hole = Rect("Hole", {500, 300, 100, 100});
    Add<UIImage>(hole);
    // The hole's image only shapes the mask. With its graphic hidden it must add no quad, which
    // the loop below relies on when it expects the shade's rect from each quad.
    Add<Mask>(hole)->showMaskGraphic = false;
    RectTransform* shade = Rect("Shade", {0, 0, 1280, 720}, hole);
    auto* image = Add<UIImage>(shade);
    // The comparison is set on a clone, so the material the image had before keeps its own value.
    // NotEqual turns the mask round: the child shows where the mask is not.
    auto material = image->material()->Clone();
    material->SetFloat("_StencilComp", Graphic::kStencilNotEqual);
    image->SetMaterial(material);
    const auto& qs = Draw();
    ASSERT_FALSE(qs.empty());
    // The quads keep the shade's full rect, so the hole comes from their clips alone.
    for (const OverlayQuad& q : qs) {
        EXPECT_EQ(q.rect, (engine::Rect{0, 0, 1280, 720}));
        EXPECT_FALSE(q.clip.Overlaps({500, 300, 100, 100})) << "no strip covers the hole";
    }
    // Clips may reach past the screen, so each is cut to 1280 x 720 before its area is added.
    // Strips that overlapped would make the sum larger than the 911600 pixels left around the
    // hole.
    float clipped = 0;
    for (const OverlayQuad& q : qs) {
        engine::Rect c = q.clip;
        float x0 = std::max(c.xMin(), 0.0f), x1 = std::min(c.xMax(), 1280.0f);
        float y0 = std::max(c.yMin(), 0.0f), y1 = std::min(c.yMax(), 720.0f);
        clipped += std::max(0.0f, x1 - x0) * std::max(0.0f, y1 - y0);
    }
    EXPECT_FLOAT_EQ(clipped, 1280.0f * 720.0f - 100.0f * 100.0f) << "everything else is covered once";
}

TEST_F(DrawListTest, ATurnedElementTurnsItsQuadsAboutItsCentre) {
    RectTransform* rt = Rect("Needle", {100, 100, 100, 20});
    // With the pivot in the middle, the anchored position must name the centre as well: 100 + 50
    // and 100 + 10.
    rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = {150, 110};
    rt->SetLocalEulerAngles({0, 0, 90});
    auto* image = Add<UIImage>(rt);
    image->type = ImageType::Filled;
    image->fillMethod = FillMethod::Horizontal;
    image->fillAmount = 0.5f;
    const auto& qs = Draw();
    ASSERT_EQ(qs.size(), 1u);
    // Only the size of the turn is checked, not the sign the quad uses for its direction.
    EXPECT_NEAR(std::fabs(qs[0].rotation), 90, 1e-3);
    // The rect is the unturned half-bar, 50 wide; the turn is carried by rotation and pivot. If
    // the left half, x 100..150, is kept, the pivot fraction must be 1 to land on 150.
    EXPECT_NEAR(qs[0].rect.width, 50, 1e-3);
    // The pivot, a fraction of the half-bar, is the element's centre.
    EXPECT_NEAR(qs[0].rect.x + qs[0].pivot.x * qs[0].rect.width, 150, 1e-3);
    EXPECT_NEAR(qs[0].rect.y + qs[0].pivot.y * qs[0].rect.height, 110, 1e-3);
}

TEST_F(DrawListTest, TextsComeOutAsGlyphQuadsInVisualOrder) {
    struct Case {
        const char* name;
        const char* text;
        bool rightToLeft;
    };
    const Case cases[] = {
        {"Russian", "Привет", false}, {"Turkish", "Işık ğüş", false}, {"Arabic", "مرحبا", true}};
    RectTransform* rt = Rect("Label", {100, 100, 600, 100});
    auto* text = Add<Text>(rt);
    text->fontSize = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        text->SetText(c.text);
        const auto& qs = Draw();
        std::u32string codepoints = DecodeUtf8(c.text);
        // Spaces make no quad, so "Işık ğüş" has eight code points but needs only seven quads.
        size_t visible =
            std::count_if(codepoints.begin(), codepoints.end(), [](char32_t ch) { return ch != U' '; });
        // Shaping may merge Arabic letters, so only two quads are required there, enough for the
        // loop to compare one pair.
        ASSERT_GE(qs.size(), c.rightToLeft ? 2u : visible);
        // Layout quads and drawn quads are compared by index, so both lists must run in the same
        // order. A cluster tells where in the source text a glyph comes from.
        const auto& glyphs = text->layout().quads;
        for (size_t i = 0; i + 1 < qs.size(); ++i) {
            EXPECT_NE(qs[i].atlas, nullptr);
            EXPECT_LE(qs[i].rect.x, qs[i + 1].rect.x) << "left to right on the screen";
            if (c.rightToLeft)
                EXPECT_GT(glyphs[i].cluster, glyphs[i + 1].cluster) << "the first letter is on the right";
            else
                EXPECT_LT(glyphs[i].cluster, glyphs[i + 1].cluster);
        }
    }
    // Joined Arabic letters take their connected forms: the first letter alone is another glyph.
    text->SetText("م");
    Draw();
    // The glyph is copied out before the text changes, because layout() describes the next string
    // after that.
    std::uint32_t isolated = text->layout().quads.at(0).glyph;
    text->SetText("مرحبا");
    Draw();
    // Quads run left to right, so in a right-to-left word the last one belongs to the first
    // letter.
    const auto& joined = text->layout().quads;
    EXPECT_NE(joined.back().glyph, isolated) << "the rightmost glyph is the initial form";
}

TEST_F(DrawListTest, MarkupColoursPartsOfALabel) {
    RectTransform* rt = Rect("Label", {100, 100, 600, 100});
    auto* text = Add<TextLabel>(rt);
    text->color = Color{1, 1, 1, 0.5f};
    text->SetText("ab<color=#FF0000>cd</color><b>e</b>");
    // Quads 0 and 1 are "ab", 2 and 3 are "cd", and 4 and 5 are both the bold "e".
    const auto& qs = Draw();
    EXPECT_EQ(text->plainText(), "abcde");
    ASSERT_EQ(qs.size(), 6u) << "five letters and the bold letter's second pass";
    EXPECT_EQ(qs[0].color, (Color{1, 1, 1, 0.5f}));
    // The tag replaces red, green and blue, while the alpha of 0.5 still comes from the label.
    EXPECT_EQ(qs[2].color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(qs[4].rect.y, qs[5].rect.y);
    // The second pass sits on the same line, moved slightly to the right, which thickens the
    // letter.
    EXPECT_GT(qs[5].rect.x, qs[4].rect.x);
}

TEST_F(DrawListTest, ATextLabelShrinksToFitWhenAutoSized) {
    RectTransform* rt = Rect("Label", {100, 100, 200, 40});
    auto* label = Add<TextLabel>(rt);
    label->enableAutoSizing = true;
    label->fontSizeMin = 8;
    label->fontSizeMax = 60;
    label->SetText("A fairly long caption");
    Draw();
    // Half a pixel of slack is allowed on each axis of the 200 x 40 label.
    EXPECT_LE(label->layout().size.y, 40.5f);
    EXPECT_LE(label->layout().size.x, 200.5f);
    // A layout without lines would pass both size limits, so this rules it out.
    EXPECT_GT(label->layout().lines.size(), 0u);
}

TEST_F(DrawListTest, ASettledCanvasKeepsItsQuads) {
    RectTransform* rt = Rect("Label", {100, 100, 300, 60});
    Add<Text>(rt)->SetText("Score 100");
    Add<UIImage>(Rect("Icon", {10, 10, 32, 32}));
    // This is a copy on purpose: a reference would show the second draw's quads and the comparison
    // would prove nothing.
    std::vector<OverlayQuad> first = Draw();
    const auto& second = Draw();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(first[i].rect, second[i].rect);
}
