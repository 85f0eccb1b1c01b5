#pragma once
// Turns the laid-out canvases into the renderer's screen overlay: every drawn element's quads, canvas by
// canvas in sorting order (each canvas's quads carry its sorting order), elements in hierarchy order.
// With the windowed runtime running this happens every frame just before the frame is drawn; tests call
// AppendOverlay directly. The list keeps its storage, so a settled UI allocates nothing.

#include <vector>

#include "engine/render/RenderFrame.h"

namespace engine {

class UIRenderer {
  public:
    // Appends the quads of the layout UISystem::Rebuild made last (this frame's UI pass).
    static void AppendOverlay(std::vector<OverlayQuad>& out);
    // Subscribes AppendOverlay to the runtime's frame (the UI system does it once).
    static void Install();
};

}  // namespace engine
