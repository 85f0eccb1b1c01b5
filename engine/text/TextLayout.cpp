/*
 * Turns UTF-8 text into positioned lines and glyph quads. The text is decoded to code points and
 * split at newlines; each paragraph gets its embedding levels, is shaped one level run at a time,
 * and is broken into lines in logical order using the advance of each code point. Only then are a
 * line's glyphs put in visual order and given quads, and a last pass aligns everything once the
 * total size is known. Code point indices into the decoded text tie the stages together: runs,
 * clusters, advances and line ranges all use them.
 */
#include "engine/text/TextLayout.h"

#include <fribidi.h>

#include <algorithm>
#include <memory>

#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/detail/FontFace.h"

namespace engine {

// The lead byte gives the number of continuation bytes and the first payload bits, then each
// continuation byte adds six more. E2 82 AC starts as 2, becomes 0x82, then 0x20AC.
std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = s[i];
        int extra = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // A truncated sequence becomes one replacement character covering the bytes it did have.
        int valid = 0;
        // Stops at the first byte that is not a continuation, so that byte is decoded afresh: E2
        // 82 41 gives one U+FFFD and then the letter A.
        while (valid < extra && i + 1 + valid < n && (s[i + 1 + valid] & 0xC0) == 0x80)
            ++valid;
        if (valid < extra) {
            out.push_back(U'\uFFFD');
            i += 1 + valid;
            continue;
        }
        for (int k = 1; k <= extra; ++k)
            cp = (cp << 6) | (s[i + k] & 0x3F);
        // Smallest code point that needs each length, indexed by the number of continuation bytes.
        // It rejects overlong forms: C0 80 decodes to 0, below 0x80, and becomes U+FFFD.
        // Surrogates and values above 0x10FFFF are replaced too.
        static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = U'\uFFFD';
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

namespace {

struct BufferDeleter {
    void operator()(hb_buffer_t* b) const { hb_buffer_destroy(b); }
};

// One shaped glyph in pixels, with y offsets pointing up as HarfBuzz gives them. The cluster is an
// index into the whole decoded text, not into the run or paragraph.
struct ShapedGlyph {
    std::uint32_t glyph;
    std::uint32_t cluster;
    float advance;
    float offsetX, offsetY;
};

// A stretch of one paragraph with a single embedding level, shaped as one HarfBuzz buffer.
struct Run {
    int start, end;  // code point indices, [start, end)
    int level;
    int firstGlyph, glyphCount;  // glyphs in visual order within the run
};

// These are the characters a line may break after and that are trimmed from its end. A no-break
// space is not among them, so it holds its neighbours together.
bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u3000';
}

// Bidi levels and shaped glyphs of one paragraph. It keeps references to the face and the text, so
// both must outlive it, and Analyse must run once before the other methods are used.
class Paragraph {
  public:
    Paragraph(detail::FontFace& face, const std::u32string& text, int start, int end)
        : face_(face), text_(text), start_(start), end_(end) {}

    void Analyse() {
        const int n = end_ - start_;
        levels_.assign(n, 0);
        // An empty paragraph has no runs or glyphs and keeps left-to-right direction.
        if (n == 0) return;
        std::vector<FriBidiCharType> types(n);
        std::vector<FriBidiBracketType> brackets(n);
        const auto* chars = reinterpret_cast<const FriBidiChar*>(text_.data() + start_);
        fribidi_get_bidi_types(chars, n, types.data());
        fribidi_get_bracket_types(chars, n, types.data(), brackets.data());
        // Starting from neutral lets FriBidi take the base direction from the first strong
        // character. A return of 0 means failure, and the paragraph is then treated as plain
        // left-to-right text.
        FriBidiParType direction = FRIBIDI_PAR_ON;
        std::vector<FriBidiLevel> levels(n);
        if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &direction,
                                                levels.data()) == 0) {
            std::fill(levels.begin(), levels.end(), 0);
            direction = FRIBIDI_PAR_LTR;
        }
        rtl_ = FRIBIDI_DIR_TO_LEVEL(direction) == 1;
        for (int i = 0; i < n; ++i)
            levels_[i] = levels[i];
        // Shaping splits the text by level, so the levels must be complete first.
        Shape();
    }

    bool rightToLeft() const { return rtl_; }
    float Advance(int i) const { return advances_[i - start_]; }

    // Appends the glyphs of [a, b) in visual order to `out`.
    void VisualGlyphs(int a, int b, std::vector<const ShapedGlyph*>& out) const {
        std::vector<const Run*> lineRuns;
        int maxLevel = 0, minOddLevel = 1000;
        for (const Run& run : runs_) {
            if (run.end <= a || run.start >= b) continue;
            lineRuns.push_back(&run);
            maxLevel = std::max(maxLevel, run.level);
            if (run.level % 2 == 1) minOddLevel = std::min(minOddLevel, run.level);
        }
        // Rule L2 of the bidirectional algorithm, applied to whole runs.
        for (int level = maxLevel; level >= minOddLevel && level > 0; --level) {
            for (std::size_t i = 0; i < lineRuns.size();) {
                if (lineRuns[i]->level < level) {
                    ++i;
                    continue;
                }
                std::size_t j = i;
                while (j < lineRuns.size() && lineRuns[j]->level >= level)
                    ++j;
                std::reverse(lineRuns.begin() + static_cast<std::ptrdiff_t>(i),
                             lineRuns.begin() + static_cast<std::ptrdiff_t>(j));
                i = j;
            }
        }
        for (const Run* run : lineRuns) {
            for (int g = run->firstGlyph; g < run->firstGlyph + run->glyphCount; ++g) {
                const ShapedGlyph& glyph = glyphs_[g];
                // A run may continue on another line, so only glyphs whose cluster lies on this
                // line are taken.
                if (static_cast<int>(glyph.cluster) >= a && static_cast<int>(glyph.cluster) < b)
                    out.push_back(&glyph);
            }
        }
    }

  private:
    void Shape() {
        const int n = end_ - start_;
        advances_.assign(n, 0.0f);
        std::unique_ptr<hb_buffer_t, BufferDeleter> buffer(hb_buffer_create());
        for (int i = 0; i < n;) {
            int j = i + 1;
            while (j < n && levels_[j] == levels_[i])
                ++j;
            hb_buffer_clear_contents(buffer.get());
            // The whole text is passed with the run as a window into it, so letters at the run's
            // edges can join with their context, and clusters come back as indices into the whole
            // text.
            hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text_.data()),
                                static_cast<int>(text_.size()), static_cast<unsigned>(start_ + i), j - i);
            // Clearing the buffer also resets its direction. It is set from the level before the
            // guess, which fills in only properties still unset, such as the script.
            hb_buffer_set_direction(buffer.get(), levels_[i] % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
            hb_buffer_guess_segment_properties(buffer.get());
            hb_shape(face_.hbFont, buffer.get(), nullptr, 0);
            unsigned count = 0;
            const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer.get(), &count);
            const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer.get(), &count);
            Run run{start_ + i, start_ + j, levels_[i], static_cast<int>(glyphs_.size()),
                    static_cast<int>(count)};
            for (unsigned g = 0; g < count; ++g) {
                // HarfBuzz positions are in 64ths of a pixel here, so an x_advance of 640 becomes
                // 10 pixels.
                ShapedGlyph glyph{info[g].codepoint, info[g].cluster, pos[g].x_advance / 64.0f,
                                  pos[g].x_offset / 64.0f, pos[g].y_offset / 64.0f};
                glyphs_.push_back(glyph);
                const int local = static_cast<int>(glyph.cluster) - start_;
                // The advances of a cluster's glyphs add up on its first code point and the others
                // keep 0. An "fi" ligature puts its full width on the f and leaves the i at 0.
                if (local >= 0 && local < n) advances_[local] += glyph.advance;
            }
            runs_.push_back(run);
            i = j;
        }
    }

    detail::FontFace& face_;
    const std::u32string& text_;
    int start_, end_;
    bool rtl_ = false;
    std::vector<int> levels_;
    std::vector<float> advances_;
    std::vector<ShapedGlyph> glyphs_;
    std::vector<Run> runs_;
};

struct LineRange {
    int start, end;  // [start, end) without the trailing spaces
    float width;
};

// Greedy line breaking in logical order: break after spaces, or inside a word longer than the line.
void BreakLines(const Paragraph& p, const std::u32string& text, int start, int end, float maxWidth,
                std::vector<LineRange>& lines) {
    int lineStart = start;
    int lastBreak = -1;  // first index after a run of spaces
    float width = 0.0f;
    // Trailing spaces are left out of both the range and the width, so they do not shift centred
    // or right-aligned lines.
    auto emit = [&](int from, int to) {
        int trimmed = to;
        while (trimmed > from && IsSpace(text[trimmed - 1]))
            --trimmed;
        float w = 0.0f;
        for (int k = from; k < trimmed; ++k)
            w += p.Advance(k);
        lines.push_back({from, trimmed, w});
    };
    for (int i = start; i < end; ++i) {
        const float advance = p.Advance(i);
        // Spaces never cause a break, so they may hang past the edge. Requiring i > lineStart
        // gives each line at least one code point, even one wider than maxWidth.
        if (maxWidth > 0.0f && !IsSpace(text[i]) && width + advance > maxWidth && i > lineStart) {
            // With maxWidth 50 and 10 pixels per character, "aaa bbb" overflows at index 5.
            // lastBreak is 4, so the line is "aaa" with width 30, and the next starts at index 4
            // with width 10 already counted.
            int breakAt = lastBreak > lineStart ? lastBreak : i;
            // A forced break never splits a cluster: code points without advance (marks, ligature tails)
            // stay with the code point before them.
            if (breakAt == i) {
                while (breakAt > lineStart + 1 && p.Advance(breakAt) == 0.0f)
                    --breakAt;
            }
            emit(lineStart, breakAt);
            lineStart = breakAt;
            lastBreak = -1;
            width = 0.0f;
            // Code points between the break and i move to the new line, so their advances are
            // counted again.
            for (int k = lineStart; k < i; ++k)
                width += p.Advance(k);
        }
        width += advance;
        if (IsSpace(text[i]) && (i + 1 >= end || !IsSpace(text[i + 1]))) lastBreak = i + 1;
    }
    // This also runs for an empty paragraph, giving it one line of width 0, so blank lines keep
    // their height.
    emit(lineStart, end);
}

void LayoutImpl(const Font& font, GlyphAtlas* atlas, std::string_view utf8, const TextStyle& style,
                Vector2 boxSize, TextLayoutResult& out) {
    out.Clear();
    // Set before the early return below, so even an empty result names its atlas.
    if (atlas) out.atlasId = atlas->id();
    const int pixelSize = ClampFontPixelSize(style.fontSize);
    const FontMetrics metrics = font.GetMetrics(pixelSize);
    const float lineHeight = metrics.lineHeight * std::max(style.lineSpacing, 0.0f);
    const float wrapWidth = style.wrap ? boxSize.x : 0.0f;

    std::u32string text = DecodeUtf8(utf8);
    // Each replacement is one for one, so code point indices do not change. The carriage return of
    // a CRLF ending becomes a trailing space, which line breaking trims.
    std::replace(text.begin(), text.end(), U'\t', U' ');
    std::replace(text.begin(), text.end(), U'\r', U' ');

    detail::FontFace& face = font.face();
    std::vector<const ShapedGlyph*> visual;
    std::vector<LineRange> ranges;
    float baseline = metrics.ascender;
    int paragraphStart = 0;
    const int n = static_cast<int>(text.size());
    if (n == 0) return;
    // The comparison includes n so that text ending in a newline gets a last empty line: "a\n" has
    // two lines.
    while (paragraphStart <= n) {
        int paragraphEnd = paragraphStart;
        while (paragraphEnd < n && text[paragraphEnd] != U'\n')
            ++paragraphEnd;
        // The face is shared and atlas->Get sets its size as well, so the size is selected again
        // before each paragraph is shaped.
        face.SetPixelSize(pixelSize);
        Paragraph paragraph(face, text, paragraphStart, paragraphEnd);
        paragraph.Analyse();
        ranges.clear();
        BreakLines(paragraph, text, paragraphStart, paragraphEnd, wrapWidth, ranges);
        for (const LineRange& range : ranges) {
            TextLine line;
            line.baseline = baseline;
            line.width = range.width;
            line.rightToLeft = paragraph.rightToLeft();
            line.firstQuad = static_cast<int>(out.quads.size());
            visual.clear();
            paragraph.VisualGlyphs(range.start, range.end, visual);
            float pen = 0.0f;
            for (const ShapedGlyph* g : visual) {
                if (atlas) {
                    const AtlasGlyph* ag = atlas->Get(font, g->glyph, pixelSize);
                    if (ag && ag->width > 0) {
                        GlyphQuad q;
                        q.x0 = pen + g->offsetX + static_cast<float>(ag->bearingX);
                        // Bearing and offset point up while y grows down, so both are subtracted:
                        // baseline 30 and bearing 24 put the top edge at 6.
                        q.y0 = baseline - g->offsetY - static_cast<float>(ag->bearingY);
                        q.x1 = q.x0 + static_cast<float>(ag->width);
                        q.y1 = q.y0 + static_cast<float>(ag->height);
                        // Kept in texels because the atlas may grow while later glyphs are added,
                        // which would make coordinates already divided by its height wrong.
                        q.u0 = static_cast<float>(ag->x);
                        q.v0 = static_cast<float>(ag->y);
                        q.u1 = static_cast<float>(ag->x + ag->width);
                        q.v1 = static_cast<float>(ag->y + ag->height);
                        q.color = style.color;
                        q.glyph = g->glyph;
                        q.cluster = g->cluster;
                        out.quads.push_back(q);
                    }
                }
                // The pen moves even when no quad was made, so spaces and glyphs that could not be
                // drawn still take up their width.
                pen += g->advance;
            }
            line.quadCount = static_cast<int>(out.quads.size()) - line.firstQuad;
            out.lines.push_back(line);
            out.size.x = std::max(out.size.x, line.width);
            baseline += lineHeight;
        }
        paragraphStart = paragraphEnd + 1;
    }
    out.size.y = static_cast<float>(out.lines.size()) * lineHeight;

    // Alignment inside the box: shift each line and every quad on it.
    const float boxWidth = boxSize.x > 0.0f ? boxSize.x : out.size.x;
    const float boxHeight = boxSize.y > 0.0f ? boxSize.y : out.size.y;
    float dy = 0.0f;
    if (style.verticalAlignment == TextVerticalAlignment::Middle) dy = (boxHeight - out.size.y) * 0.5f;
    if (style.verticalAlignment == TextVerticalAlignment::Bottom) dy = boxHeight - out.size.y;
    for (TextLine& line : out.lines) {
        float dx = 0.0f;
        if (style.alignment == TextAlignment::Center) dx = (boxWidth - line.width) * 0.5f;
        if (style.alignment == TextAlignment::Right) dx = boxWidth - line.width;
        line.x = dx;
        line.baseline += dy;
        for (int q = line.firstQuad; q < line.firstQuad + line.quadCount; ++q) {
            GlyphQuad& quad = out.quads[q];
            quad.x0 += dx;
            quad.x1 += dx;
            quad.y0 += dy;
            quad.y1 += dy;
        }
    }
}

}  // namespace

void TextLayout::Layout(const Font& font, GlyphAtlas* atlas, std::string_view text, const TextStyle& style,
                        Vector2 boxSize, TextLayoutResult& out) {
    LayoutImpl(font, atlas, text, style, boxSize, out);
}

// Shares LayoutImpl with Layout, so both break lines alike for the same width. The null atlas
// skips rasterising and quads.
Vector2 TextLayout::Measure(const Font& font, std::string_view text, const TextStyle& style, float maxWidth) {
    TextLayoutResult result;
    LayoutImpl(font, nullptr, text, style, {maxWidth, 0.0f}, result);
    return result.size;
}

}  // namespace engine
