/*
 * Follows a pointer over the button's rect each frame and turns its active state into key and axis
 * writes, made only when that state changes.
 */
#include "engine/input/touch/TouchButton.h"

#include "engine/input/touch/TouchControls.h"
#include "engine/input/touch/TouchLayout.h"

namespace engine {

ENGINE_REGISTER(TouchButton, "TouchButton") {
    r.Field("rect", &TouchButton::rect);
    r.Field("keyCode", &TouchButton::keyCode);
    r.Field("axis", &TouchButton::axis);
    r.ExecutionOrder(-1000);  // before the game's behaviours, like the other kit widgets
}

void TouchButton::Update() {
    pointer_.Track(TouchLayout::ScreenRectOf(*this, rect));
    SetPressed(pointer_.active());
}

// Lets go of the key and axis, which would otherwise stay held because Update no longer runs.
void TouchButton::OnDisable() {
    pointer_.Release();
    SetPressed(false);
}

void TouchButton::SetPressed(bool pressed) {
    if (pressed == pressed_) return;
    pressed_ = pressed;
    if (keyCode != KeyCode::None) TouchControls::SetButtonKey(keyCode, pressed);
    if (!axis.empty()) TouchControls::SetAxis(axis, pressed ? 1.0f : 0.0f);
}

}  // namespace engine
