/*
 * Function-local statics build both shared objects once, on the first call.
 */
#include "engine/ui/UIFonts.h"

#include "engine/log/Debug.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {

// A failed load is remembered too: later calls return the same null without loading or logging
// again.
const std::shared_ptr<Font>& UIFonts::Default() {
    static const std::shared_ptr<Font> font = [] {
        std::string error;
        auto f = Font::LoadDefault(&error);
        if (!f) Debug::LogError("UI labels have no default font: {}", error);
        return f;
    }();
    return font;
}

GlyphAtlas& UIFonts::Atlas() {
    static GlyphAtlas atlas(1024, 512, 4096);
    return atlas;
}

}  // namespace engine
