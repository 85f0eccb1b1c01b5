#pragma once
// A control named in a binding: "<Keyboard>/space", "<Mouse>/leftButton", "<Mouse>/delta",
// "<Gamepad>/leftStick", or a virtual control that on-screen controls write ("<OnScreen>/leftStick").
// A trailing "/x" or "/y" picks one axis of a two-axis control ("<Mouse>/scroll/y").
//
// Devices and their controls:
//   Keyboard: the keyboard control names of KeyCode.h ("a", "space", "1", "leftShift", "f1", ...)
//   Mouse:    leftButton, rightButton, middleButton, position, delta, scroll
//   Gamepad:  leftStick, rightStick, dpad, buttonSouth, buttonEast, buttonWest, buttonNorth, leftShoulder,
//             rightShoulder, leftTrigger, rightTrigger, leftStickPress, rightStickPress, start, select
//   OnScreen: any name; the value is whatever the on-screen control writes

#include <optional>
#include <string>
#include <string_view>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace engine {

struct ControlPath {
    enum class Kind { Key, MousePosition, MouseDelta, MouseScroll, Table };

    Kind kind = Kind::Key;
    KeyCode key = KeyCode::None;  // Kind::Key (keyboard keys and mouse buttons)
    std::string tablePath;        // Kind::Table: the path without its axis suffix ("<Gamepad>/leftStick")
    int axis = -1;                // -1 both axes, 0 only x, 1 only y
    std::string text;             // as written in content

    // The path, or nothing with `error` saying what is wrong with it.
    static std::optional<ControlPath> Parse(std::string_view text, std::string& error);
    // Parses a path that names a table control (on-screen controls write only those).
    static std::optional<ControlPath> ParseTable(std::string_view text, std::string& error);

    // The control's value now; `slot` is the table slot for Kind::Table. Buttons read 0 or 1 in x.
    Vector2 Read(int slot) const;
    // For keys and buttons: pressed at some moment this frame, even when already released again.
    bool PressedThisFrame() const;
};

}  // namespace engine
