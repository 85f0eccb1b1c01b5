#pragma once
// A single-channel texture of rasterised glyphs, shared by every label drawn with it. Glyphs are added on
// first use and never move: the atlas grows downwards (its width is fixed), so texel coordinates handed
// out earlier stay valid. The atlas lives on the CPU; the renderer uploads it when `version()` changes.

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class Font;

struct AtlasGlyph {
    int x = 0, y = 0;           // top-left texel in the atlas
    int width = 0, height = 0;  // bitmap size in texels (0 for blank glyphs such as spaces)
    int bearingX = 0;           // bitmap's left edge relative to the pen
    int bearingY = 0;           // bitmap's top edge above the baseline
};

class GlyphAtlas {
  public:
    explicit GlyphAtlas(int width = 1024, int initialHeight = 256, int maxHeight = 4096);

    // The glyph `glyphIndex` of `font` at `pixelSize`, rasterised on first use. Null when the atlas is
    // full (logged once) or FreeType cannot render the glyph.
    const AtlasGlyph* Get(const Font& font, std::uint32_t glyphIndex, int pixelSize);

    int width() const { return width_; }
    int height() const { return height_; }
    // Coverage, one byte per texel, rows top to bottom.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    // Increases whenever pixels or size change.
    std::uint64_t version() const { return version_; }
    std::uint32_t id() const { return id_; }
    std::size_t glyphCount() const { return glyphs_.size(); }

  private:
    bool Reserve(int w, int h, int& outX, int& outY);

    int width_, height_, maxHeight_;
    std::vector<std::uint8_t> pixels_;
    std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    std::uint64_t version_ = 1;
    std::uint32_t id_;
    bool reportedFull_ = false;
};

}  // namespace engine
