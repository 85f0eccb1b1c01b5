#pragma once
// Places the children of an element: the UI pass asks every group, top-down, to size and position its
// children along one axis after the other (widths first, so wrapped texts know their width when their
// heights are measured). Children with LayoutElement.ignoreLayout, and inactive ones, are left alone.
// A group reports the total size of its children to the layouts and size fitters above it.

#include "engine/core/Behaviour.h"
#include "engine/core/EnumInfo.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

struct RectOffset {
    ENGINE_RECORD(RectOffset)
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

class LayoutGroup : public Behaviour, public ILayoutElement {
    ENGINE_CLASS(LayoutGroup, Behaviour)

  public:
    RectOffset padding;
    // Where children sit in the group's rectangle when they do not fill it.
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    float minSize(int axis) const override { return totalMin_[axis]; }
    float preferredSize(int axis) const override { return totalPreferred_[axis]; }
    float flexibleSize(int axis) const override { return totalFlexible_[axis]; }

    // Sizes and positions the children along `axis` from the inputs calculated before.
    virtual void SetLayout(int axis) = 0;

    RectTransform* rectTransform() const;

    // Puts `child` at `pos` from the group's left (axis 0) or top (axis 1) edge; a negative size keeps
    // the child's own size.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size = -1);

  protected:
    // The children that take part, in order; `visit` gets each one.
    template <class F>
    void ForEachChild(F&& visit) const;
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float AlignmentOnAxis(int axis) const;

    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

// Children in a row (horizontal) or a column (vertical, top to bottom).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
    ENGINE_CLASS(HorizontalOrVerticalLayoutGroup, LayoutGroup)

  public:
    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = false;
    bool childControlHeight = false;

    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;

  protected:
    virtual bool isVertical() const = 0;

  private:
    void ChildSizes(RectTransform& child, int axis, float& min, float& preferred, float& flexible) const;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    ENGINE_CLASS(HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup)

  protected:
    bool isVertical() const override { return false; }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    ENGINE_CLASS(VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup)

  protected:
    bool isVertical() const override { return true; }
};

}  // namespace engine
