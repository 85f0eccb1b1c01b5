/*
 * Draws a text label and measures it for layout. Parse splits the text into plain text and style
 * runs, TextLayout places glyphs for the plain text, and PopulateQuads colours each glyph from its
 * run and writes it out. Each stage keeps its last result beside the inputs it was made from, and
 * redoes the work when a compared input differs. TextLabel adds a search for the largest font size
 * that fits, which drawing and measuring both reach through EffectiveFontSize.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/FontAsset.h"
#include "engine/ui/UIFonts.h"
#include "engine/ui/UIQuadWriter.h"

namespace engine {

ENGINE_DEFINE_ENUM(HorizontalWrapMode, "HorizontalWrapMode", {{"Wrap", 0}, {"Overflow", 1}})
ENGINE_DEFINE_ENUM(VerticalWrapMode, "VerticalWrapMode", {{"Truncate", 0}, {"Overflow", 1}})

ENGINE_REGISTER(Text, "Text") {
    r.Field("text", &Text::text_);
    r.Field("font", &Text::font);
    r.Field("fontSize", &Text::fontSize);
    r.Field("alignment", &Text::alignment);
    r.Field("horizontalOverflow", &Text::horizontalOverflow);
    r.Field("verticalOverflow", &Text::verticalOverflow);
    r.Field("lineSpacing", &Text::lineSpacing);
    r.Field("richText", &Text::richText);
    r.Handler("SetText", &Text::SetText);
}

ENGINE_REGISTER(TextLabel, "TextLabel") {
    r.Field("enableAutoSizing", &TextLabel::enableAutoSizing);
    r.Field("fontSizeMin", &TextLabel::fontSizeMin);
    r.Field("fontSizeMax", &TextLabel::fontSizeMax);
}

namespace {

// Colour is left out of the comparison: StyleFor always sets white, and the real colours are
// applied per quad, so recolouring a label needs no new layout.
bool SameStyle(const TextStyle& a, const TextStyle& b) {
    return a.fontSize == b.fontSize && a.alignment == b.alignment &&
           a.verticalAlignment == b.verticalAlignment && a.wrap == b.wrap && a.lineSpacing == b.lineSpacing;
}

}  // namespace

Text::Text() = default;
Text::~Text() = default;

// An asset that holds no font falls back to the default like a missing asset. The result can still
// be null, and callers check for it.
const Font* Text::resolvedFont() const {
    if (FontAsset* asset = font.get(); asset && asset->font()) return asset->font().get();
    return UIFonts::Default().get();
}

void Text::Parse() const {
    // parsedOnce_ forces the first parse. Without it, an empty text could match the initial keys
    // and leave rich_ with no run.
    if (parsedOnce_ && parsedRich_ == richText && parsedFrom_ == text_) return;
    parsedOnce_ = true;
    parsedRich_ = richText;
    parsedFrom_ = text_;
    if (richText) {
        RichText::Parse(text_, rich_);
    } else {
        rich_.plain = text_;
        // Without markup, one white, regular run covers the text, so drawing needs no separate
        // path.
        rich_.runs.assign(1, RichTextRun{});
    }
}

const std::string& Text::plainText() const {
    Parse();
    return rich_.plain;
}

TextStyle Text::StyleFor(float size) const {
    TextStyle style;
    style.fontSize = size;
    // The alignment counts row by row, three per row from the top left: 5 gives column 5 % 3 = 2
    // (right) and row 5 / 3 = 1 (middle). Reordering the enumerators would break this.
    int a = int(alignment);
    style.alignment = a % 3 == 0   ? TextAlignment::Left
                      : a % 3 == 1 ? TextAlignment::Center
                                   : TextAlignment::Right;
    style.verticalAlignment = a / 3 == 0   ? TextVerticalAlignment::Top
                              : a / 3 == 1 ? TextVerticalAlignment::Middle
                                           : TextVerticalAlignment::Bottom;
    style.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    style.lineSpacing = lineSpacing;
    style.color = Color::white();  // the label's and the markup's colours multiply each quad when drawn
    return style;
}

// The box plays no part for a fixed size; TextLabel uses it to fit the text.
float Text::EffectiveFontSize(Vector2) const {
    return fontSize;
}

void Text::PopulateQuads(UIQuadWriter& out) const {
    const Font* face = resolvedFont();
    if (!face) return;
    Parse();
    if (rich_.plain.empty()) return;
    const Vector2 box = out.size();
    const float scale = out.pixelScale();
    // The size is chosen in unscaled units and then scaled up: at a scale of 2, a 400 by 100 box
    // is fitted as 200 by 50, and size 24 is laid out at 48.
    const float size = EffectiveFontSize({box.x / scale, box.y / scale}) * scale;
    const TextStyle style = StyleFor(size);
    GlyphAtlas& atlas = UIFonts::Atlas();
    // The atlas id belongs to the key because the cached quads hold positions inside that atlas
    // and would pick wrong glyphs from another.
    if (layoutKeyFont_ != face || !SameStyle(style, layoutKeyStyle_) || !(box == layoutKeyBox_) ||
        layoutKeyText_ != rich_.plain || layout_.atlasId != atlas.id()) {
        TextLayout::Layout(*face, &atlas, rich_.plain, style, box, layout_);
        layoutKeyFont_ = face;
        layoutKeyStyle_ = style;
        layoutKeyBox_ = box;
        layoutKeyText_ = rich_.plain;
    }
    // The metric is negative below the baseline; the sign is turned to get a distance downwards.
    const float descent = -face->GetMetrics(ClampFontPixelSize(size)).descender;
    const float aw = float(atlas.width()), ah = float(atlas.height());
    const float boldShift = std::max(1.0f, std::round(size / 24.0f));
    for (const TextLine& line : layout_.lines) {
        // Drops whole lines, never parts of one. In a box 50 high, a baseline at 46 with a descent
        // of 5 ends at 51, past the half-pixel tolerance, and is skipped.
        if (verticalOverflow == VerticalWrapMode::Truncate && line.baseline + descent > box.y + 0.5f)
            continue;
        for (int i = line.firstQuad; i < line.firstQuad + line.quadCount; ++i) {
            const GlyphQuad& g = layout_.quads[size_t(i)];
            // Runs are looked up by codepoint, so the cluster has to be a codepoint index into the
            // plain text.
            const RichTextRun& run = rich_.RunAt(g.cluster);
            // Layout measures down from the top and the quad writer up from the bottom: in a box
            // 100 high, 10 to 30 becomes 70 to 90. The negative uv height below flips the image to
            // match.
            Rect local = Rect::MinMaxRect(g.x0, box.y - g.y1, g.x1, box.y - g.y0);
            Rect uv{g.u0 / aw, g.v1 / ah, (g.u1 - g.u0) / aw, (g.v0 - g.v1) / ah};
            Color c = g.color * run.color * color;
            out.Add(local, uv, c, nullptr, &atlas);
            // Bold is a second copy shifted right, by 1 pixel at size 24 and 2 at 48. Layout sees
            // only plain text, so bold takes no extra advance.
            if (run.bold)
                out.Add({local.x + boldShift, local.y, local.width, local.height}, uv, c, nullptr, &atlas);
        }
    }
}

// Axis 0 returns the width measured without regard to the element's own width; the other axis
// returns the height at the current width, or with 0 when the text does not wrap.
float Text::preferredSize(int axis) const {
    const Font* face = resolvedFont();
    if (!face) return 0;
    Parse();
    RectTransform* rt = rectTransform();
    float width = horizontalOverflow == HorizontalWrapMode::Wrap && rt ? rt->rect().width : 0.0f;
    float size = EffectiveFontSize(rt ? rt->rect().size() : Vector2{});
    if (measureKeyText_ != rich_.plain || measureKeySize_ != size) {
        measuredWidth_ = TextLayout::Measure(*face, rich_.plain, StyleFor(size), 0).x;
        // Marks the cached height as stale, so that storing the new text and size for axis 0 does
        // not make the old height look current.
        measureKeyWidth_ = -1;
    }
    if (axis == 0) {
        measureKeyText_ = rich_.plain;
        measureKeySize_ = size;
        return measuredWidth_;
    }
    if (measureKeyText_ != rich_.plain || measureKeySize_ != size || measureKeyWidth_ != width) {
        measured_ = TextLayout::Measure(*face, rich_.plain, StyleFor(size), width);
        measureKeyText_ = rich_.plain;
        measureKeySize_ = size;
        measureKeyWidth_ = width;
    }
    return measured_.y;
}

float TextLabel::EffectiveFontSize(Vector2 box) const {
    if (!enableAutoSizing) return fontSize;
    const Font* face = resolvedFont();
    const std::string& plain = plainText();
    if (!face || plain.empty()) return fontSizeMax;
    // A negative fitSize_ means there is no result to reuse.
    if (fitSize_ >= 0 && fitKeyText_ == plain && fitKeyBox_ == box) return fitSize_;
    const bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    auto fits = [&](float s) {
        Vector2 m = TextLayout::Measure(*face, plain, StyleFor(s), wrap ? box.x : 0);
        // Wrapped text is already measured against the box width, so only its height is tested.
        // The half unit absorbs rounding.
        return m.y <= box.y + 0.5f && (wrap || m.x <= box.x + 0.5f);
    };
    // Binary search over whole sizes, relying on larger text never fitting where smaller does not.
    // From 10 to 40 it tries 25, then 33 if that fits or 17 if not. When nothing fits, the lowest
    // size is kept and the text overflows.
    int lo = int(std::ceil(fontSizeMin)), hi = int(std::floor(std::max(fontSizeMin, fontSizeMax)));
    int best = lo;
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        if (fits(float(mid))) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    fitKeyText_ = plain;
    fitKeyBox_ = box;
    fitSize_ = float(best);
    return fitSize_;
}

}  // namespace engine
