#pragma once
// A scroll view: dragging (or the wheel) moves `content` inside the viewport, horizontally and/or
// vertically, kept so the content never leaves a gap inside the viewport (content smaller than the
// viewport stays at its start). Clicks on the entries still reach them; a press that moves past the
// drag threshold scrolls instead. `normalizedPosition` is 0..1 on each axis (0 bottom / left).
// The viewport is usually masked (RectMask2D) so entries outside it are clipped.

#include "engine/core/Behaviour.h"
#include "engine/core/EventList.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class RectTransform;

class ScrollRect : public Behaviour,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
    ENGINE_CLASS(ScrollRect, Behaviour)

  public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // none: this element's own rectangle
    bool horizontal = true;
    bool vertical = true;
    float scrollSensitivity = 20;  // canvas units per wheel step
    EventList<> onValueChanged;

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 p);

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

  protected:
    void LateUpdate() override;

  private:
    RectTransform* view() const;
    // Moves the content by `delta` canvas units, clamped to its bounds.
    void MoveContent(Vector2 delta);
    void Clamp();

    Vector2 dragStartContent_;
    Vector2 dragStartPointer_;
};

}  // namespace engine
