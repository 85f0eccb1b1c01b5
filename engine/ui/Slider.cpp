/*
 * Maps a value to anchors of a fill and a handle, and pointer positions back to a value. Changes
 * from code, pointer and Awake all end in Set, which limits the value, updates the visuals and
 * then notifies if asked. Pointer input goes through UpdateFromPointer, which turns a place on the
 * track into a fraction. OnPointerDown must come before OnDrag, because it stores the grab offset
 * that dragging subtracts.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_DEFINE_ENUM(SliderDirection, "SliderDirection",
                   {{"LeftToRight", 0}, {"RightToLeft", 1}, {"BottomToTop", 2}, {"TopToBottom", 3}})

ENGINE_REGISTER(Slider, "Slider") {
    r.Field("fillRect", &Slider::fillRect);
    r.Field("handleRect", &Slider::handleRect);
    r.Field("direction", &Slider::direction);
    r.Field("minValue", &Slider::minValue);
    r.Field("maxValue", &Slider::maxValue);
    r.Field("wholeNumbers", &Slider::wholeNumbers);
    r.Field("value", &Slider::value_);
    r.Field("onValueChanged", &Slider::onValueChanged);
    r.Handler("SetValue", &Slider::SetValue);
}

void Slider::Awake() {
    Selectable::Awake();
    // Brings the loaded value into range and places fill and handle, without notifying listeners.
    Set(value_, false);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero. A range running backwards works: from 10 to 0, the
    // value 7.5 gives -2.5 / -10 = 0.25.
    if (maxValue == minValue) return 0;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f));
}

void Slider::Set(float v, bool notify) {
    // std::clamp needs its limits in order, and minValue may be the larger one.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    bool changed = v != value_;
    value_ = v;
    UpdateVisuals();
    // Comes last, so listeners see the new value and visuals. A listener that sets the same value
    // again ends here, as nothing changed.
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    int a = axis();
    if (RectTransform* fill = fillRect.get()) {
        Vector2 mn{0, 0}, mx{1, 1};
        // At t = 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed; the other axis stays
        // fully stretched.
        if (reverse())
            mn[a] = 1 - t;
        else
            mx[a] = t;
        fill->anchorMin = mn;
        fill->anchorMax = mx;
        fill->Refresh();
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 mn{0, 0}, mx{1, 1};
        // Equal anchors on the slider's axis pin the handle to one point instead of stretching it.
        mn[a] = mx[a] = reverse() ? 1 - t : t;
        handle->anchorMin = mn;
        handle->anchorMax = mx;
        handle->Refresh();
    }
}

void Slider::UpdateFromPointer(Vector2 p) {
    // The track is the handle's parent (or the fill's, or the slider itself).
    RectTransform* track = nullptr;
    if (RectTransform* h = handleRect.get()) track = dynamic_cast<RectTransform*>(h->parent());
    if (!track)
        if (RectTransform* f = fillRect.get()) track = dynamic_cast<RectTransform*>(f->parent());
    if (!track) track = dynamic_cast<RectTransform*>(transform());
    if (!track) return;
    Rect r = track->screenRect();
    int a = axis();
    float length = a == 0 ? r.width : r.height;
    if (length <= 0) return;
    // On a track starting at 100 and 200 long, a pointer at 150 gives 0.25, or 0.75 when reversed.
    float t = ((p - grabOffset_)[a] - (a == 0 ? r.x : r.y)) / length;
    SetNormalizedValue(reverse() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (!IsInteractable()) return;
    grabOffset_ = {0, 0};
    RectTransform* handle = handleRect.get();
    if (handle && handle->ContainsScreenPoint(e.position)) {
        // A press on the handle leaves the value alone: grabbed 4 pixels right of its centre, it
        // stays 4 pixels behind the pointer. A press elsewhere on the track jumps there at once.
        grabOffset_ = e.position - handle->screenRect().center();
    } else {
        UpdateFromPointer(e.position);
    }
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) {
    // Lets the handle follow from the first movement instead of after the drag threshold.
    e.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) UpdateFromPointer(e.position);
}

}  // namespace engine
