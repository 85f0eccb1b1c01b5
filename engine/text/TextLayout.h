#pragma once
// Lays out a UTF-8 string: bidirectional reordering with FriBidi, shaping with HarfBuzz (Arabic joining,
// ligatures, kerning), line breaking at spaces, alignment in a box. The result is a list of glyph quads in
// visual order, left to right and top to bottom, in pixels with the origin at the box's top-left corner
// and y growing downwards. With no atlas only the lines and the size are measured; this needs no GPU.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/text/TextStyle.h"

namespace engine {

class Font;
class GlyphAtlas;

struct GlyphQuad {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // pixels in the box, y down
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // texels in the atlas (divide by its size for UVs)
    Color color;
    std::uint32_t glyph = 0;    // glyph index in the font
    std::uint32_t cluster = 0;  // index of the first code point of the source text this glyph draws
};

struct TextLine {
    float x = 0.0f;         // left edge after alignment
    float baseline = 0.0f;  // y of the baseline
    float width = 0.0f;     // advance width without trailing spaces
    int firstQuad = 0;
    int quadCount = 0;
    bool rightToLeft = false;  // the paragraph's base direction
};

struct TextLayoutResult {
    std::vector<GlyphQuad> quads;
    std::vector<TextLine> lines;
    Vector2 size;  // width of the widest line, height of all lines
    std::uint32_t atlasId = 0;

    void Clear() {
        quads.clear();
        lines.clear();
        size = {};
        atlasId = 0;
    }
};

class TextLayout {
  public:
    // Lays `text` out in a box of `boxSize` pixels (a width of 0 means unbounded, no wrapping; a height of 0
    // aligns vertically to the text itself). Reuses `out`'s storage.
    static void Layout(const Font& font, GlyphAtlas* atlas, std::string_view text, const TextStyle& style,
                       Vector2 boxSize, TextLayoutResult& out);

    // Width and height the text needs, wrapped at `maxWidth` when the style wraps and it is above 0.
    static Vector2 Measure(const Font& font, std::string_view text, const TextStyle& style,
                           float maxWidth = 0.0f);
};

// Decodes UTF-8; malformed bytes become U+FFFD so bad strings in content still show something.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine
