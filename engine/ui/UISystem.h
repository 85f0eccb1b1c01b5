#pragma once
// The user-interface pass: fits every canvas to the screen, lays out its rectangles top-down (running
// the layout groups and size fitters on the way), works out each element's clip rectangle and
// canvas-group alpha, and lists its visible elements in drawing order. Runs once a frame before
// rendering, and on demand when code asks where things are (pointer raycasts). It also feeds the
// pointer events from the mouse and touches at the start of the frame (see UIInputModule).

#include <vector>

namespace engine {

class Canvas;
class Graphic;
class RectTransform;

class UISystem {
  public:
    struct CanvasDraw {
        Canvas* canvas;
        std::vector<Graphic*> graphics;  // drawing order: later ones on top
    };
    // Lays everything out again and returns the canvases (ascending sorting order) with their graphics.
    static const std::vector<CanvasDraw>& Rebuild();
    // The lists of the last Rebuild, without laying out again.
    static const std::vector<CanvasDraw>& Current();
    // Registers the frame hook (done by the first Canvas).
    static void EnsureRegistered();
    // Layout that code may want at once, e.g. right after changing anchors of a parent.
    static void RefreshHierarchy(RectTransform* root);
};

}  // namespace engine
