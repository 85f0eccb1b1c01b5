/*
 * Renders glyphs with FreeType on first request and packs them into a CPU bitmap in shelves, rows
 * filled from left to right. A request looks in the map first; on a miss the glyph is rendered,
 * Reserve finds room for it, and its coverage is copied in and cached. The shelf cursor only moves
 * forward, so space is not reclaimed.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <atomic>

#include "engine/log/Debug.h"
#include "engine/text/Font.h"
#include "engine/text/detail/FontFace.h"

namespace engine {

namespace {

constexpr int kPadding = 1;  // empty texels around each glyph so bilinear sampling never bleeds

std::uint32_t NextAtlasId() {
    static std::atomic<std::uint32_t> next{1};
    return next++;
}

}  // namespace

GlyphAtlas::GlyphAtlas(int width, int initialHeight, int maxHeight)
    : width_(std::max(width, 16)),
      height_(std::max(initialHeight, 16)),
      maxHeight_(std::max(maxHeight, height_)),
      pixels_(static_cast<std::size_t>(width_) * height_, 0),
      id_(NextAtlasId()) {}

// A glyph too wide for the rest of the shelf starts a new one below the tallest glyph so far. With
// width 16, shelfX_ 10 and w 6, 10 + 6 + 1 exceeds 16, so the glyph lands at x 1 of the next
// shelf.
bool GlyphAtlas::Reserve(int w, int h, int& outX, int& outY) {
    if (w + kPadding > width_) return false;
    if (shelfX_ + w + kPadding > width_) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    while (shelfY_ + h + kPadding > height_) {
        if (height_ * 2 > maxHeight_) return false;
        height_ *= 2;
        // Rows are stored back to back at a fixed width, so growing appends blank rows and leaves
        // old texels in place.
        pixels_.resize(static_cast<std::size_t>(width_) * height_, 0);
        ++version_;
    }
    outX = shelfX_ + kPadding;
    outY = shelfY_ + kPadding;
    shelfX_ += w + kPadding;
    shelfHeight_ = std::max(shelfHeight_, h + kPadding);
    return true;
}

const AtlasGlyph* GlyphAtlas::Get(const Font& font, std::uint32_t glyphIndex, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 0xFFFF);
    // Glyph index in bits 0 to 23, size in 24 to 39, font id from 40 up. The clamp keeps the size
    // within its 16 bits.
    const std::uint64_t key = (static_cast<std::uint64_t>(font.id()) << 40) |
                              (static_cast<std::uint64_t>(pixelSize) << 24) | (glyphIndex & 0xFFFFFFu);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;

    detail::FontFace& face = font.face();
    face.SetPixelSize(pixelSize);
    if (FT_Load_Glyph(face.face, glyphIndex, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) return nullptr;
    const FT_GlyphSlot slot = face.face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;

    AtlasGlyph glyph;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.height = static_cast<int>(bitmap.rows);
    glyph.bearingX = slot->bitmap_left;
    glyph.bearingY = slot->bitmap_top;
    if (glyph.width > 0 && glyph.height > 0) {
        if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return nullptr;
        if (!Reserve(glyph.width, glyph.height, glyph.x, glyph.y)) {
            if (!reportedFull_) {
                Debug::LogError("glyph atlas {} is full ({}x{}); further glyphs are not drawn", id_, width_,
                                height_);
                reportedFull_ = true;
            }
            return nullptr;
        }
        for (int row = 0; row < glyph.height; ++row) {
            const std::uint8_t* src = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
            std::copy_n(src, glyph.width,
                        pixels_.data() + static_cast<std::size_t>(glyph.y + row) * width_ + glyph.x);
        }
        ++version_;
    }
    // Map elements do not move on a rehash, so pointers returned earlier stay valid.
    return &glyphs_.emplace(key, glyph).first->second;
}

}  // namespace engine
