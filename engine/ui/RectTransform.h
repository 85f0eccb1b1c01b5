#pragma once
// The transform of a user-interface element: a rectangle placed against its parent's rectangle by
// anchors, a pivot, an anchored position and a size delta.
//
// As usual: the anchors are fractions of the parent rectangle; where they coincide the element has a
// fixed size (sizeDelta), where they differ it stretches with the parent (sizeDelta is added). The
// anchored position is the pivot's offset from the anchor reference point. The local position the
// Transform holds is kept equal to the pivot's place relative to the parent's pivot, so code may read
// `position()` of an element on a screen-space canvas as screen pixels (y up, origin bottom left).

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class RectTransform : public Transform {
    ENGINE_CLASS(RectTransform, Transform)

  public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};

    void SetAnchorMin(Vector2 v) {
        anchorMin = v;
        Refresh();
    }
    void SetAnchorMax(Vector2 v) {
        anchorMax = v;
        Refresh();
    }
    void SetPivot(Vector2 v) {
        pivot = v;
        Refresh();
    }
    void SetAnchoredPosition(Vector2 v) {
        anchoredPosition = v;
        Refresh();
    }
    void SetSizeDelta(Vector2 v) {
        sizeDelta = v;
        Refresh();
    }
    void SetSizeWithCurrentAnchors(bool horizontal, float size);

    // The rectangle in the element's own space (origin at the pivot).
    Rect rect() const;
    // The rectangle on the canvas in screen pixels, scale of the hierarchy applied, rotation ignored.
    Rect screenRect() const;
    // Corners in world space (for a screen-space canvas: pixels): bottom left, top left, top right,
    // bottom right.
    void GetWorldCorners(Vector3 out[4]) const;
    bool ContainsScreenPoint(Vector2 point) const;

    // Recomputes the local position from the anchors and the parent's rectangle; the UI pass calls it
    // top-down every frame, setters call it at once.
    void Refresh();

    // The parent's rectangle, or the screen's when the parent is not a RectTransform.
    Rect parentRect() const;

  protected:
    void Awake() override { Refresh(); }
};

}  // namespace engine
