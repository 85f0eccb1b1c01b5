/*
 * Turns anchors, pivot, anchored position and size delta into a rectangle and a local position.
 * Sizes are computed on demand: rect() asks parentRect(), which asks the parent's rect(), up to
 * the screen at the root. Refresh() stores the position in the Transform, and corners and hit
 * tests read it back through the matrix, so an anchoredPosition written directly reaches them only
 * after Refresh().
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"

namespace engine {

ENGINE_REGISTER(RectTransform, "RectTransform") {
    r.Field("anchorMin", &RectTransform::anchorMin);
    r.Field("anchorMax", &RectTransform::anchorMax);
    r.Field("pivot", &RectTransform::pivot);
    r.Field("anchoredPosition", &RectTransform::anchoredPosition);
    r.Field("sizeDelta", &RectTransform::sizeDelta);
}

Rect RectTransform::parentRect() const {
    if (auto* p = dynamic_cast<const RectTransform*>(parent())) return p->rect();
    // A root element (a canvas) measures against the screen, in pixels from the bottom left corner.
    return Rect{0, 0, float(Screen::width()), float(Screen::height())};
}

Rect RectTransform::rect() const {
    Rect p = parentRect();
    // Anchors 0 to 1 in a 200 wide parent with a sizeDelta of -20 give 180; a pivot of 0.5 then
    // starts the rectangle at -90.
    float w = (anchorMax.x - anchorMin.x) * p.width + sizeDelta.x;
    float h = (anchorMax.y - anchorMin.y) * p.height + sizeDelta.y;
    return Rect{-pivot.x * w, -pivot.y * h, w, h};
}

void RectTransform::Refresh() {
    Rect p = parentRect();
    Vector2 aMin{p.x + anchorMin.x * p.width, p.y + anchorMin.y * p.height};
    Vector2 aMax{p.x + anchorMax.x * p.width, p.y + anchorMax.y * p.height};
    // Under a RectTransform this is an offset from the parent's pivot: centred anchors in a
    // centred 200 wide parent give -100 + 100 = 0.
    Vector2 reference{aMin.x + (aMax.x - aMin.x) * pivot.x, aMin.y + (aMax.y - aMin.y) * pivot.y};
    Vector3 local = localPosition();
    Vector3 wanted{reference.x + anchoredPosition.x, reference.y + anchoredPosition.y, local.z};
    if (!(wanted == local)) SetLocalPosition(wanted);
}

void RectTransform::SetSizeWithCurrentAnchors(bool horizontal, float size) {
    Rect p = parentRect();
    // Solves rect() for sizeDelta: size 300 with anchors spanning half of a 400 wide parent needs
    // 300 - 200 = 100.
    if (horizontal)
        sizeDelta.x = size - (anchorMax.x - anchorMin.x) * p.width;
    else
        sizeDelta.y = size - (anchorMax.y - anchorMin.y) * p.height;
    Refresh();
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    Rect r = rect();
    const Matrix4x4& m = localToWorldMatrix();
    out[0] = m.MultiplyPoint3x4({r.x, r.y, 0});
    out[1] = m.MultiplyPoint3x4({r.x, r.y + r.height, 0});
    out[2] = m.MultiplyPoint3x4({r.x + r.width, r.y + r.height, 0});
    out[3] = m.MultiplyPoint3x4({r.x + r.width, r.y, 0});
}

Rect RectTransform::screenRect() const {
    Vector3 c[4];
    GetWorldCorners(c);
    // Extremes of all four corners keep width and height non-negative under a mirrored scale.
    float minX = std::min({c[0].x, c[1].x, c[2].x, c[3].x}),
          maxX = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float minY = std::min({c[0].y, c[1].y, c[2].y, c[3].y}),
          maxY = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    return Rect{minX, minY, maxX - minX, maxY - minY};
}

bool RectTransform::ContainsScreenPoint(Vector2 point) const {
    Rect r = screenRect();
    return point.x >= r.x && point.x <= r.x + r.width && point.y >= r.y && point.y <= r.y + r.height;
}

}  // namespace engine
