#pragma once
// The glyph atlas every user-interface label draws from, and the default font. Both are made on first
// use; the atlas lives on the CPU and the renderer uploads it when it changes.

#include <memory>

namespace engine {

class Font;
class GlyphAtlas;

class UIFonts {
  public:
    // DejaVu Sans, or null (logged once) when it cannot be loaded.
    static const std::shared_ptr<Font>& Default();
    static GlyphAtlas& Atlas();
};

}  // namespace engine
