/*
 * Measures and places children in a row or column. For each axis CalculateLayoutInput must run
 * first: it stores minimum, preferred and flexible totals, which SetLayout then uses to divide the
 * group's actual size. Along the row or column, sizes add up with spacing; across it, the largest
 * child counts and each child is placed on its own. Both passes take child sizes from ChildSizes,
 * so they agree on what a child asks for.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_RECORD(RectOffset, "RectOffset") {
    r.Field("left", &RectOffset::left);
    r.Field("right", &RectOffset::right);
    r.Field("top", &RectOffset::top);
    r.Field("bottom", &RectOffset::bottom);
}

ENGINE_REGISTER(LayoutGroup, "LayoutGroup") {
    r.Field("padding", &LayoutGroup::padding);
    r.Field("childAlignment", &LayoutGroup::childAlignment);
}

ENGINE_REGISTER(HorizontalOrVerticalLayoutGroup, "HorizontalOrVerticalLayoutGroup") {
    r.Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing);
    r.Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth);
    r.Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight);
    r.Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth);
    r.Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight);
}
ENGINE_REGISTER(HorizontalLayoutGroup, "HorizontalLayoutGroup") {}
ENGINE_REGISTER(VerticalLayoutGroup, "VerticalLayoutGroup") {}

RectTransform* LayoutGroup::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

// Defined here rather than in the header, so it can be instantiated just in this source file.
// Children without a RectTransform are skipped.
template <class F>
void LayoutGroup::ForEachChild(F&& visit) const {
    for (Transform* t : transform()->children())
        if (auto* rt = dynamic_cast<RectTransform*>(t); rt && LayoutUtility::TakesPart(*rt)) visit(*rt);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    // The current size is read before the anchors change, since a rectangle may depend on them.
    if (size < 0) size = child.rect().size()[axis];
    if (axis == 0) {
        // With both anchors on one edge, sizeDelta is the size itself. The position is that of the
        // pivot: pos 20, size 40 and pivot 0.5 give 40.
        child.anchorMin.x = child.anchorMax.x = 0;
        child.sizeDelta.x = size;
        child.anchoredPosition.x = pos + size * child.pivot.x;
    } else {
        // Anchored to the top with y pointing up, so distances from the top turn negative: pos 20,
        // size 40 and pivot 0.5 give -40.
        child.anchorMin.y = child.anchorMax.y = 1;
        child.sizeDelta.y = size;
        child.anchoredPosition.y = -pos - size * (1 - child.pivot.y);
    }
    child.Refresh();
}

// Returns 0, 0.5 or 1 for start, middle or end. Relies on TextAnchor counting row by row, three to
// a row: value 5 gives 1 horizontally and 0.5 vertically.
float LayoutGroup::AlignmentOnAxis(int axis) const {
    int a = int(childAlignment);
    return axis == 0 ? float(a % 3) * 0.5f : float(a / 3) * 0.5f;
}

// Where content starts so that the free space splits by alignment. Width 200, padding 10 on both
// sides and content 100 leave 80 free; centred, the start is 10 + 40 = 50. Content that is too
// large makes the surplus negative and, unless aligned to the start, moves it before the padding.
float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required =
        requiredSpaceWithoutPadding + float(axis == 0 ? padding.horizontal() : padding.vertical());
    float available = rectTransform()->rect().size()[axis];
    float surplus = available - required;
    return float(axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child, int axis, float& min, float& preferred,
                                                 float& flexible) const {
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    // A child whose size is not controlled asks for exactly the size it has, so it can neither
    // shrink nor grow.
    if (!control) {
        min = preferred = child.rect().size()[axis];
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Forced expansion gives each child a share of at least 1. For an uncontrolled child this
    // widens its cell, not the child.
    if (expand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(int axis) {
    float pad = float(axis == 0 ? padding.horizontal() : padding.vertical());
    // True on the axis across the row or column: axis 1 for a row, axis 0 for a column.
    bool alongOther = isVertical() != (axis == 1);
    float tMin = pad, tPref = pad, tFlex = 0;
    int count = 0;
    ForEachChild([&](RectTransform& child) {
        float mn, pr, fl;
        ChildSizes(child, axis, mn, pr, fl);
        if (alongOther) {
            tMin = std::max(mn + pad, tMin);
            tPref = std::max(pr + pad, tPref);
            tFlex = std::max(fl, tFlex);
        } else {
            tMin += mn + spacing;
            tPref += pr + spacing;
            tFlex += fl;
        }
        ++count;
    });
    // The loop added a gap per child, one more than lies between them. An empty group has no gap
    // to take back and reports its padding alone.
    if (!alongOther && count > 0) {
        tMin -= spacing;
        tPref -= spacing;
    }
    totalMin_[axis] = tMin;
    totalPreferred_[axis] = std::max(tMin, tPref);
    totalFlexible_[axis] = tFlex;
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    RectTransform* self = rectTransform();
    if (!self) return;
    float size = self->rect().size()[axis];
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    float alignment = AlignmentOnAxis(axis);
    bool alongOther = isVertical() != (axis == 1);
    float pad = float(axis == 0 ? padding.horizontal() : padding.vertical());

    if (alongOther) {
        float inner = size - pad;
        ForEachChild([&](RectTransform& child) {
            float mn, pr, fl;
            ChildSizes(child, axis, mn, pr, fl);
            // A flexible child fills the inner space, others stop at their preferred size, and
            // none goes below its minimum. With inner 180, minimum 50 and preferred 100, the
            // result is 100, or 180 if flexible; with inner 30 it is 50 and overflows.
            float required = std::clamp(inner, mn, fl > 0 ? std::max(size, mn) : pr);
            float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                // The child keeps its size and is aligned within the cell reserved for it.
                float offsetInCell = (required - child.rect().size()[axis]) * alignment;
                SetChildAlongAxis(child, axis, start + offsetInCell);
            }
        });
        return;
    }

    float pos = float(axis == 0 ? padding.left : padding.top);
    float flexMultiplier = 0;
    float surplus = size - totalPreferred_[axis];
    if (surplus > 0) {
        // Without flexible children the whole block is aligned, and the division below would be by
        // zero. The padding is taken off because StartOffset adds it again.
        if (totalFlexible_[axis] == 0)
            pos = StartOffset(axis, totalPreferred_[axis] - pad);
        else
            flexMultiplier = surplus / totalFlexible_[axis];
    }
    float lerp = 0;
    // Below the preferred total, children shrink together towards their minimum. Two children of
    // minimum 50 and preferred 100 with spacing 10 total 110 and 210; at size 160 the factor is
    // 0.5, so each gets 75. Equal totals skip the division.
    if (totalMin_[axis] != totalPreferred_[axis])
        lerp = std::clamp((size - totalMin_[axis]) / (totalPreferred_[axis] - totalMin_[axis]), 0.0f, 1.0f);
    ForEachChild([&](RectTransform& child) {
        float mn, pr, fl;
        ChildSizes(child, axis, mn, pr, fl);
        // Flexible shares come on top of the preferred size: with 100 left over and shares 1 and
        // 3, the children gain 25 and 75.
        float childSize = mn + (pr - mn) * lerp + fl * flexMultiplier;
        if (control) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            float offsetInCell = (childSize - child.rect().size()[axis]) * alignment;
            SetChildAlongAxis(child, axis, pos + offsetInCell);
        }
        // Advances by the cell, not by the child's own size, so uncontrolled children still spread
        // out.
        pos += childSize + spacing;
    });
}

}  // namespace engine
