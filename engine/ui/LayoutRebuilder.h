#pragma once
// Runs the layout of one branch: for the horizontal axis and then the vertical one, totals the sizes
// bottom-up (CalculateLayoutInput) and then sizes and places top-down (size fitters, then groups). The UI
// pass runs it every frame at each layout root: an element with a group or a size fitter whose parent
// does not lay it out.

namespace engine {

class RectTransform;

class LayoutRebuilder {
  public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    // Whether `rt` starts a layout branch of its own.
    static bool IsLayoutRoot(const RectTransform& rt);
};

}  // namespace engine
