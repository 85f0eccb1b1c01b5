#pragma once
// One thing that happened on an input device, in the one form every source produces: SDL events, the
// scripted input file and injection by tests all become InputEvents, queued and applied together at the
// start of the next frame. That is what makes input reaching the game the same whatever its source.

#include <string>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace engine {

struct InputEvent {
    enum class Type {
        Key,         // key or mouse button (Mouse0..Mouse2) `key` goes `down` or up
        MouseMove,   // the pointer moves to `position` (when hasPosition) and/or by `delta` (when hasDelta)
        Scroll,      // wheel moved by `value`
        Touch,       // finger `finger` in `phase` at `position`
        Axis,        // the touch-controls axis `name` takes `value.x`
        Control,     // the control at path `name` takes `value` (on-screen controls, gamepads)
        TouchKey,    // an on-screen button holds (`down`) or lets go of the touch-controls key `key`
        ScreenSize,  // the screen is `value` pixels
    };

    Type type = Type::Key;
    KeyCode key = KeyCode::None;
    bool down = false;
    bool hasPosition = false;
    bool hasDelta = false;
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    Vector2 delta;
    Vector2 value;
    std::string name;

    static InputEvent KeyEvent(KeyCode key, bool down);
    static InputEvent MousePosition(Vector2 position);
    static InputEvent MouseDelta(Vector2 delta);
    static InputEvent ScrollEvent(Vector2 delta);
    static InputEvent TouchEvent(int finger, TouchPhase phase, Vector2 position);
    static InputEvent AxisEvent(std::string name, float value);
    static InputEvent ControlEvent(std::string path, Vector2 value);
    static InputEvent TouchKeyEvent(KeyCode key, bool down);
    static InputEvent ScreenSizeEvent(Vector2 size);
};

}  // namespace engine
