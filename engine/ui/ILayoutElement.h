#pragma once
// What an element tells the layout about its size along an axis (0 horizontal, 1 vertical): the least it
// needs, what it would like, and how much of the leftover space it takes (relative to its siblings).
// Texts and images report their content; LayoutElement overrides them; a layout group reports its
// children's sum. Negative values mean "no opinion"; among several components on one object the highest
// priority with an opinion wins.

namespace engine {

class RectTransform;

struct ILayoutElement {
    virtual ~ILayoutElement() = default;
    // Called bottom-up before the sizes along `axis` are read (groups total their children here).
    virtual void CalculateLayoutInput(int /*axis*/) {}
    virtual float minSize(int axis) const = 0;
    virtual float preferredSize(int axis) const = 0;
    virtual float flexibleSize(int axis) const = 0;
    virtual int layoutPriority() const { return 0; }
};

class LayoutUtility {
  public:
    static float GetMinSize(const RectTransform& rt, int axis);
    // At least the minimum size.
    static float GetPreferredSize(const RectTransform& rt, int axis);
    static float GetFlexibleSize(const RectTransform& rt, int axis);
    // Whether the element takes part in its parent's layout (LayoutElement.ignoreLayout is off).
    static bool TakesPart(const RectTransform& rt);
};

}  // namespace engine
