/*
 * Scrolls a content rectangle inside a viewport. Drag, wheel and SetNormalizedPosition each work
 * out a shift in canvas units and hand it to MoveContent, which drops disabled axes, moves the
 * content, clamps it and notifies listeners. Limits are compared as screen rectangles, so pixel
 * distances are divided by the content's scale before they touch anchoredPosition. LateUpdate
 * clamps again each frame.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER(ScrollRect, "ScrollRect") {
    r.Field("content", &ScrollRect::content);
    r.Field("viewport", &ScrollRect::viewport);
    r.Field("horizontal", &ScrollRect::horizontal);
    r.Field("vertical", &ScrollRect::vertical);
    r.Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
    r.Field("onValueChanged", &ScrollRect::onValueChanged);
}

namespace {

float ScaleOf(const RectTransform& rt) {
    float s = rt.lossyScale().x;
    // Callers divide by this, so a zero or negative scale is replaced by 1.
    return s > 0 ? s : 1.0f;
}

}  // namespace

RectTransform* ScrollRect::view() const {
    if (RectTransform* v = viewport.get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

void ScrollRect::MoveContent(Vector2 delta) {
    RectTransform* c = content.get();
    if (!c) return;
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    if (delta == Vector2{0, 0}) return;
    c->SetAnchoredPosition(c->anchoredPosition + delta);
    Clamp();
    // Runs after the clamp, so listeners read the final position; a clamp from LateUpdate does not
    // notify.
    onValueChanged.Invoke();
}

void ScrollRect::Clamp() {
    RectTransform* c = content.get();
    RectTransform* v = view();
    if (!c || !v) return;
    Rect cr = c->screenRect(), vr = v->screenRect();
    Vector2 d{0, 0};
    // With a viewport from 0 to 200 and content 300 wide, x may range from -100 to 0: at 20 it is
    // pulled back by 20, at -150 its right edge is at 150 and it is pushed by 50.
    if (cr.width <= vr.width)
        d.x = vr.x - cr.x;
    else if (cr.x > vr.x)
        d.x = vr.x - cr.x;
    else if (cr.xMax() < vr.xMax())
        d.x = vr.xMax() - cr.xMax();
    // Y points up, so the start of a vertical list is its top edge, and short content is aligned
    // by yMax.
    if (cr.height <= vr.height)
        d.y = vr.yMax() - cr.yMax();
    else if (cr.yMax() < vr.yMax())
        d.y = vr.yMax() - cr.yMax();
    else if (cr.yMin() > vr.yMin())
        d.y = vr.yMin() - cr.yMin();
    if (!horizontal) d.x = 0;
    if (!vertical) d.y = 0;
    // Tiny differences are ignored, so rounding does not make the content move every frame.
    if (std::abs(d.x) < 1e-3f && std::abs(d.y) < 1e-3f) return;
    float s = ScaleOf(*c);
    c->SetAnchoredPosition(c->anchoredPosition + Vector2{d.x / s, d.y / s});
}

Vector2 ScrollRect::normalizedPosition() const {
    RectTransform* c = content.get();
    RectTransform* v = view();
    if (!c || !v) return {0, 0};
    Rect cr = c->screenRect(), vr = v->screenRect();
    // The hidden length on each axis. Content 500 high in a 200 high viewport hides 300: its
    // bottom 300 below the viewport's reads 1 (top shown), level bottoms read 0.
    float hx = cr.width - vr.width, hy = cr.height - vr.height;
    return {hx > 0 ? std::clamp((vr.x - cr.x) / hx, 0.0f, 1.0f) : 0.0f,
            hy > 0 ? std::clamp((vr.yMin() - cr.yMin()) / hy, 0.0f, 1.0f) : 0.0f};
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    RectTransform* c = content.get();
    RectTransform* v = view();
    if (!c || !v) return;
    Rect cr = c->screenRect(), vr = v->screenRect();
    float hx = std::max(0.0f, cr.width - vr.width), hy = std::max(0.0f, cr.height - vr.height);
    float s = ScaleOf(*c);
    Vector2 d{(vr.x - std::clamp(p.x, 0.0f, 1.0f) * hx) - cr.x,
              (vr.yMin() - std::clamp(p.y, 0.0f, 1.0f) * hy) - cr.yMin()};
    // Going through MoveContent leaves a disabled axis alone and lets Clamp place content that is
    // smaller than the viewport.
    MoveContent({d.x / s, d.y / s});
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (RectTransform* c = content.get()) dragStartContent_ = c->anchoredPosition;
    dragStartPointer_ = e.position;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* c = content.get();
    if (!c) return;
    float s = ScaleOf(*c);
    // The target is measured from the start of the drag, not added up per event, so after pulling
    // 50 past an end the pointer must come back 50 before the content moves again.
    Vector2 target = dragStartContent_ + Vector2{(e.position.x - dragStartPointer_.x) / s,
                                                 (e.position.y - dragStartPointer_.y) / s};
    MoveContent(target - c->anchoredPosition);
}

void ScrollRect::OnEndDrag(PointerEventData&) {}

void ScrollRect::OnScroll(PointerEventData& e) {
    Vector2 d = e.scrollDelta;
    // Wheel away from the user shows what is above: the content moves down.
    if (vertical && !horizontal && d.y == 0) d.y = d.x;
    MoveContent({-d.x * scrollSensitivity, -d.y * scrollSensitivity});
}

void ScrollRect::LateUpdate() {
    // Catches content or viewport that changed size or place without passing through MoveContent.
    Clamp();
}

}  // namespace engine
