#pragma once
// FreeType and HarfBuzz state behind engine::Font; only engine/text includes this header.

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

namespace engine::detail {

struct FontFace {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    hb_font_t* hbFont = nullptr;
    int pixelSize = 0;

    FontFace() = default;
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;
    ~FontFace();

    // Selects the pixel size used by the next shaping or rasterising call.
    void SetPixelSize(int size);
};

}  // namespace engine::detail
