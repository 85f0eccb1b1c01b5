/*
 * Loads a font file into a FreeType face with a HarfBuzz font on top, and answers glyph and metric
 * queries from it. The face has one current pixel size shared by all users of the font, so
 * size-dependent work must set its size first.
 */
#include "engine/text/Font.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/log/Debug.h"
#include "engine/text/detail/FontFace.h"

namespace engine {

namespace detail {

// Released in reverse order of creation, since each object depends on the next. The checks cover a
// load that failed halfway.
FontFace::~FontFace() {
    if (hbFont) hb_font_destroy(hbFont);
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
}

void FontFace::SetPixelSize(int size) {
    if (size == pixelSize) return;
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size));
    // HarfBuzz keeps its own scale, which would stay at the old size without this call.
    hb_ft_font_changed(hbFont);
    pixelSize = size;
}

}  // namespace detail

namespace {

// Ids start at 1, and the atomic counter keeps them distinct across threads.
std::uint32_t NextFontId() {
    static std::atomic<std::uint32_t> next{1};
    return next++;
}

}  // namespace

int ClampFontPixelSize(float fontSize) {
    // Rounds to whole pixels: 15.5 gives 16 and 0.3 gives 1, while NaN or infinity falls back to
    // 16.
    if (!std::isfinite(fontSize)) return 16;
    return std::clamp(static_cast<int>(std::lround(fontSize)), 1, 512);
}

Font::Font(std::string path, std::unique_ptr<detail::FontFace> face)
    : path_(std::move(path)), id_(NextFontId()), face_(std::move(face)) {}

Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::string& path, std::string* error) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<Font> {
        std::string message = "font '" + path + "': " + why;
        Debug::LogError(message);
        if (error) *error = message;
        return nullptr;
    };
    auto face = std::make_unique<detail::FontFace>();
    if (FT_Init_FreeType(&face->library) != 0) return fail("FreeType could not start");
    if (FT_New_Face(face->library, path.c_str(), 0, &face->face) != 0)
        return fail("missing or not a font file FreeType can read");
    if (!FT_IS_SCALABLE(face->face)) return fail("not a scalable (outline) font");
    FT_Select_Charmap(face->face, FT_ENCODING_UNICODE);
    FT_Set_Pixel_Sizes(face->face, 0, 16);
    // Must match the size just set, because SetPixelSize skips the work when the sizes are equal.
    face->pixelSize = 16;
    face->hbFont = hb_ft_font_create_referenced(face->face);
    return std::shared_ptr<Font>(new Font(path, std::move(face)));
}

std::shared_ptr<Font> Font::LoadDefault(std::string* error) {
    return Load(kDefaultPath, error);
}

bool Font::HasGlyph(char32_t codepoint) const {
    // FreeType returns index 0 for a character the font lacks.
    return FT_Get_Char_Index(face_->face, codepoint) != 0;
}

FontMetrics Font::GetMetrics(int pixelSize) const {
    face_->SetPixelSize(pixelSize);
    const FT_Size_Metrics& m = face_->face->size->metrics;
    // FreeType gives these in 1/64 pixel: 1216 becomes 19 pixels.
    return {static_cast<float>(m.ascender) / 64.0f, static_cast<float>(m.descender) / 64.0f,
            static_cast<float>(m.height) / 64.0f};
}

}  // namespace engine
