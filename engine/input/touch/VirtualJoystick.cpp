/*
 * Turns a captured pointer into axis values, press bindings and a knob position. Each Update
 * tracks the pointer, works out the deflection and hands it to SetPressed, Publish and MoveHandle,
 * which remember what they last sent and skip unchanged work. Disabling sends the neutral state
 * through the same three steps.
 */
#include "engine/input/touch/VirtualJoystick.h"

#include <algorithm>

#include "engine/input/touch/TouchControls.h"
#include "engine/input/touch/TouchLayout.h"

namespace engine {

ENGINE_REGISTER(VirtualJoystick, "VirtualJoystick") {
    r.Field("rect", &VirtualJoystick::rect);
    r.Field("radius", &VirtualJoystick::radius);
    r.Field("deadZone", &VirtualJoystick::deadZone);
    r.Field("centerOnTouch", &VirtualJoystick::centerOnTouch);
    r.Field("horizontalAxis", &VirtualJoystick::horizontalAxis);
    r.Field("verticalAxis", &VirtualJoystick::verticalAxis);
    r.Field("pressAxes", &VirtualJoystick::pressAxes);
    r.Field("pressKeys", &VirtualJoystick::pressKeys);
    r.Field("handle", &VirtualJoystick::handle);
    r.ExecutionOrder(-1000);  // before the game's behaviours, so they read this frame's axes
}

void VirtualJoystick::Update() {
    const Rect area = TouchLayout::ScreenRectOf(*this, rect);
    const float r = radius > 0 ? radius : std::min(area.width, area.height) * 0.5f;
    const TouchPointer::State state = pointer_.Track(area);
    if (state == TouchPointer::State::Pressed || state == TouchPointer::State::Held) {
        const Vector2 centre = centerOnTouch ? pointer_.start() : area.center();
        Vector2 offset = r > 0 ? (pointer_.position() - centre) / r : Vector2{};
        const float length = offset.magnitude();
        if (length > 1) offset = offset / length;
        // The cap below 1 keeps the divisor (1 - dz) above zero.
        const float dz = std::clamp(deadZone, 0.0f, 0.99f);
        const float m = std::min(length, 1.0f);
        // Stretches the range past the dead zone back to 0..1 and keeps the direction: with a dead
        // zone of 0.2, an offset of length 0.6 comes out as (0.6 - 0.2) / 0.8 = 0.5. A centred
        // stick takes the first branch, so m is never zero in the division.
        value_ = m <= dz ? Vector2{} : offset * ((m - dz) / (1 - dz) / m);
    } else {
        value_ = {};
    }
    SetPressed(pointer_.active());
    Publish(value_);
    MoveHandle(value_ * r);
}

void VirtualJoystick::OnDisable() {
    pointer_.Release();
    value_ = {};
    SetPressed(false);
    Publish(value_);
    MoveHandle({});
}

void VirtualJoystick::SetPressed(bool pressed) {
    if (pressed == pressPublished_) return;
    pressPublished_ = pressed;
    for (const std::string& axis : pressAxes)
        TouchControls::SetAxis(axis, pressed ? 1.0f : 0.0f);
    for (KeyCode key : pressKeys)
        TouchControls::SetButtonKey(key, pressed);
}

void VirtualJoystick::Publish(Vector2 value) {
    if (value.x != published_.x) TouchControls::SetAxis(horizontalAxis, value.x);
    if (value.y != published_.y) TouchControls::SetAxis(verticalAxis, value.y);
    published_ = value;
}

// Written only when its place changes, so an idle stick costs one comparison a frame.
void VirtualJoystick::MoveHandle(Vector2 offset) {
    Transform* h = handle.get();
    const TouchLayout* layout = TouchLayout::installed();
    // `handlePlaced_` forces the first placement even at zero offset, and stays false until both
    // handle and layout exist, so the placement is retried.
    if (!h || !layout || (handlePlaced_ && offset == handleOffset_)) return;
    layout->PlaceHandle(*h, offset);
    handleOffset_ = offset;
    handlePlaced_ = true;
}

}  // namespace engine
