/*
 * Turns a tracked pointer's movement, scaled by sensitivity, into two axis values that fall back
 * to zero once the swipe is over.
 */
#include "engine/input/touch/TouchPad.h"

#include "engine/input/touch/TouchControls.h"
#include "engine/input/touch/TouchLayout.h"

namespace engine {

ENGINE_REGISTER(TouchPad, "TouchPad") {
    r.Field("rect", &TouchPad::rect);
    r.Field("sensitivity", &TouchPad::sensitivity);
    r.Field("horizontalAxis", &TouchPad::horizontalAxis);
    r.Field("verticalAxis", &TouchPad::verticalAxis);
    r.ExecutionOrder(-1000);  // before the game's behaviours, so they read this frame's swipe
}

void TouchPad::Update() {
    const TouchPointer::State state = pointer_.Track(TouchLayout::ScreenRectOf(*this, rect));
    // The release frame still counts, so the last movement of a swipe is not lost.
    value_ = state == TouchPointer::State::Held || state == TouchPointer::State::Released
                 ? pointer_.delta() * sensitivity
                 : Vector2{};
    Publish(value_);
}

void TouchPad::OnDisable() {
    pointer_.Release();
    value_ = {};
    Publish(value_);
}

void TouchPad::Publish(Vector2 value) {
    // Writes only on a change: after 4, a value of 0 is written once, and an idle pad then leaves
    // the axis to other writers.
    if (value.x != published_.x) TouchControls::SetAxis(horizontalAxis, value.x);
    if (value.y != published_.y) TouchControls::SetAxis(verticalAxis, value.y);
    published_ = value;
}

}  // namespace engine
