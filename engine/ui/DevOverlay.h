#pragma once
// The developer overlay, drawn with Dear ImGui over everything else: frame counters, debug labels and
// free lines of debug text. It is immediate mode, like an on-GUI pass: whatever code asks for during a
// frame is drawn at the end of that frame and then forgotten, so callers ask again every frame.
//
// Positions are GUI pixels: origin at the top-left corner of the screen, y down. The overlay runs with
// no window at all (tests): BuildFrame then makes ImGui's draw data without drawing it.

#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

struct ImDrawData;

namespace engine {

struct DevLabelStyle {
    float fontSize = 16;
    bool bold = false;
    Color color = Color::white();
};

class DevOverlay {
  public:
    // A label in `rect`, wrapped at its width and clipped to it.
    static void Label(Rect rect, std::string_view text, const DevLabelStyle& style = {});
    // A line of the debug text block in the top-left corner.
    template <class... Args>
    static void Text(fmt::format_string<Args...> format, Args&&... args) {
        std::string& lines = TextBuffer();
        fmt::format_to(std::back_inserter(lines), format, std::forward<Args>(args)...);
        lines.push_back('\n');
    }

    static bool enabled();
    static void SetEnabled(bool enabled);

    // Makes this frame's ImGui draw data for a screen of `width` × `height` pixels (null when disabled).
    static const ImDrawData* BuildFrame(int width, int height, float deltaTime);
    // Forgets this frame's requests (the UI system calls it at the end of every frame).
    static void EndFrame();
    // Draws over the window after each rendered frame (the UI system installs it once).
    static void Install();

    // This frame's requests, for tests.
    struct LabelRequest {
        Rect rect;
        std::string text;
        DevLabelStyle style;
    };
    static std::span<const LabelRequest> labels();
    static const std::string& text() { return TextBuffer(); }

  private:
    static std::string& TextBuffer();
};

}  // namespace engine
