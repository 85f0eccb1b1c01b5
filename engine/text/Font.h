#pragma once
// A font face loaded with FreeType, ready for shaping with HarfBuzz. Fonts are shared between every
// label that uses them; glyph atlases key their entries by the font's id.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

namespace detail {
struct FontFace;
}

struct FontMetrics {
    float ascender = 0.0f;    // pixels above the baseline
    float descender = 0.0f;   // pixels below the baseline (negative)
    float lineHeight = 0.0f;  // distance between baselines
};

class Font {
  public:
    // Loads a TrueType/OpenType file. On failure logs and returns null, with the reason in `error`.
    static std::shared_ptr<Font> Load(const std::string& path, std::string* error = nullptr);
    // The game's default face, DejaVu Sans (Latin, Cyrillic, Greek, Arabic, Hebrew).
    static std::shared_ptr<Font> LoadDefault(std::string* error = nullptr);
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& path() const { return path_; }
    std::uint32_t id() const { return id_; }
    bool HasGlyph(char32_t codepoint) const;
    FontMetrics GetMetrics(int pixelSize) const;

    // The FreeType and HarfBuzz objects, for the shaper and the atlas inside engine/text.
    detail::FontFace& face() const { return *face_; }

  private:
    Font(std::string path, std::unique_ptr<detail::FontFace> face);

    std::string path_;
    std::uint32_t id_;
    std::unique_ptr<detail::FontFace> face_;
};

// Pixel sizes are whole numbers; labels asking for other sizes are rounded and clamped to this range.
int ClampFontPixelSize(float fontSize);

}  // namespace engine
