/*
 * Builds input events, one factory per kind of input. Each sets the type and just the fields that
 * kind uses and leaves the rest at their defaults, so a consumer must look at the type before
 * reading the other fields.
 */
#include "engine/input/InputEvent.h"

#include <utility>

namespace engine {

InputEvent InputEvent::KeyEvent(KeyCode key, bool down) {
    InputEvent e;
    e.type = Type::Key;
    e.key = key;
    e.down = down;
    return e;
}

InputEvent InputEvent::MousePosition(Vector2 position) {
    InputEvent e;
    e.type = Type::MouseMove;
    // The flag tells a move to a position from one that carries a delta alone, since both share
    // the MouseMove type.
    e.hasPosition = true;
    e.position = position;
    return e;
}

InputEvent InputEvent::MouseDelta(Vector2 delta) {
    InputEvent e;
    e.type = Type::MouseMove;
    e.hasDelta = true;
    e.delta = delta;
    return e;
}

InputEvent InputEvent::ScrollEvent(Vector2 delta) {
    InputEvent e;
    e.type = Type::Scroll;
    e.value = delta;
    return e;
}

InputEvent InputEvent::TouchEvent(int finger, TouchPhase phase, Vector2 position) {
    InputEvent e;
    e.type = Type::Touch;
    e.finger = finger;
    e.phase = phase;
    e.position = position;
    return e;
}

InputEvent InputEvent::AxisEvent(std::string name, float value) {
    InputEvent e;
    e.type = Type::Axis;
    e.name = std::move(name);
    // An axis is a single number, so 0.5 is stored as (0.5, 0).
    e.value = {value, 0};
    return e;
}

InputEvent InputEvent::ControlEvent(std::string path, Vector2 value) {
    InputEvent e;
    e.type = Type::Control;
    e.name = std::move(path);
    e.value = value;
    return e;
}

InputEvent InputEvent::TouchKeyEvent(KeyCode key, bool down) {
    InputEvent e;
    e.type = Type::TouchKey;
    e.key = key;
    e.down = down;
    return e;
}

InputEvent InputEvent::ScreenSizeEvent(Vector2 size) {
    InputEvent e;
    e.type = Type::ScreenSize;
    e.value = size;
    return e;
}

}  // namespace engine
