/*
 * Follows one pointer at a time, with `id_` holding the state: free, the mouse, or a finger's id.
 * While free it looks for a new press inside the rect; once captured, the rect no longer matters
 * and only position and movement are updated.
 */
#include "engine/input/touch/TouchPointer.h"

#include "engine/input/Input.h"

namespace engine {

TouchPointer::State TouchPointer::Track(const Rect& rect) {
    delta_ = {};
    if (id_ == kNone) {
        for (int i = 0; i < Input::touchCount(); ++i) {
            const Touch t = Input::GetTouch(i);
            if (t.phase == TouchPhase::Began && rect.Contains(t.position)) {
                id_ = t.fingerId;
                position_ = start_ = t.position;
                return State::Pressed;
            }
        }
        if (Input::GetMouseButtonDown(0) && rect.Contains(Input::mousePosition())) {
            id_ = kMouse;
            position_ = start_ = Input::mousePosition();
            return State::Pressed;
        }
        return State::Idle;
    }
    if (id_ == kMouse) {
        const Vector2 p = Input::mousePosition();
        delta_ = p - position_;
        position_ = p;
        if (Input::GetMouseButton(0)) return State::Held;
        id_ = kNone;
        return State::Released;
    }
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch t = Input::GetTouch(i);
        if (t.fingerId != id_) continue;
        delta_ = t.position - position_;
        position_ = t.position;
        // The lifting frame still reports its last movement. A finger that is missing from the
        // list also reaches the release below, with zero movement.
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) break;
        return State::Held;
    }
    id_ = kNone;
    return State::Released;
}

}  // namespace engine
