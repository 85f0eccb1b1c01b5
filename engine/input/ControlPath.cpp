/*
 * Turns binding text into a ControlPath and later samples the control it names. Parse picks the
 * device, checks the control name and fixes kind, key or table path, and axis, so Read and
 * PressedThisFrame need no text work. Keys and mouse values come from Input, while gamepad and
 * on-screen values come from the shared control table through a slot the caller has already looked
 * up. A failed parse returns nothing and leaves a sentence naming the text in error.
 */
#include "engine/input/ControlPath.h"

#include <algorithm>
#include <array>

#include "engine/input/Input.h"
#include "engine/input/detail/ControlTable.h"

namespace engine {

namespace {

// Parse uses this list both to accept a gamepad name and to build the error that lists the
// choices, so a name added here shows up in both.
constexpr std::array<std::string_view, 15> kGamepadControls = {
    "leftStick",       "rightStick",   "dpad",          "buttonSouth", "buttonEast",   "buttonWest",
    "buttonNorth",     "leftShoulder", "rightShoulder", "leftTrigger", "rightTrigger", "leftStickPress",
    "rightStickPress", "start",        "select"};

// These names may carry /x or /y. Parse refuses the suffix on the other gamepad names, which have
// a single value.
bool IsTwoAxisGamepadControl(std::string_view c) {
    return c == "leftStick" || c == "rightStick" || c == "dpad";
}

}  // namespace

std::optional<ControlPath> ControlPath::Parse(std::string_view text, std::string& error) {
    ControlPath p;
    p.text = std::string(text);
    if (text.empty() || text.front() != '<') {
        error = "'" + p.text + "' is not a control path (write <Device>/control, e.g. <Keyboard>/space)";
        return std::nullopt;
    }
    // At least one character must follow "/": in "<Mouse>/" the bracket is at 6 and the size is 8,
    // so close + 2 reaches the end and the text is refused.
    const size_t close = text.find('>');
    if (close == std::string_view::npos || close + 1 >= text.size() || text[close + 1] != '/' ||
        close + 2 >= text.size()) {
        error = "'" + p.text + "' is not a control path (write <Device>/control, e.g. <Keyboard>/space)";
        return std::nullopt;
    }
    const std::string_view device = text.substr(1, close - 1);
    std::string_view control = text.substr(close + 2);
    bool axisSuffix = false;
    // The size test keeps a bare key name whole: "x" in "<Keyboard>/x" is a key, while "scroll/y"
    // is cut to "scroll" with axis 1.
    if (control.size() > 2 && control[control.size() - 2] == '/' &&
        (control.back() == 'x' || control.back() == 'y')) {
        p.axis = control.back() == 'x' ? 0 : 1;
        control.remove_suffix(2);
        axisSuffix = true;
    }
    const std::string controlText(control);
    // Returns true when there is no suffix to complain about; otherwise it sets the error and the
    // caller gives up.
    auto noAxis = [&](const char* what) {
        if (!axisSuffix) return true;
        error = "'" + p.text + "': " + what + " has no /x or /y";
        return false;
    };

    if (device == "Keyboard") {
        const auto key = KeyCodeFromKeyboardControl(control);
        if (!key) {
            error = "'" + p.text + "': the keyboard has no key '" + controlText + "'";
            return std::nullopt;
        }
        if (!noAxis("a key")) return std::nullopt;
        p.kind = Kind::Key;
        p.key = *key;
        return p;
    }
    if (device == "Mouse") {
        if (control == "leftButton" || control == "rightButton" || control == "middleButton") {
            if (!noAxis("a button")) return std::nullopt;
            p.kind = Kind::Key;
            p.key = control == "leftButton"    ? KeyCode::Mouse0
                    : control == "rightButton" ? KeyCode::Mouse1
                                               : KeyCode::Mouse2;
            return p;
        }
        // These have two components, so an axis suffix is accepted and stays in p.axis.
        if (control == "position" || control == "delta" || control == "scroll") {
            p.kind = control == "position" ? Kind::MousePosition
                     : control == "delta"  ? Kind::MouseDelta
                                           : Kind::MouseScroll;
            return p;
        }
        error = "'" + p.text + "': the mouse has no control '" + controlText +
                "' (leftButton, rightButton, middleButton, position, delta, scroll)";
        return std::nullopt;
    }
    if (device == "Gamepad") {
        if (std::find(kGamepadControls.begin(), kGamepadControls.end(), control) == kGamepadControls.end()) {
            std::string names;
            for (std::string_view c : kGamepadControls)
                names += (names.empty() ? "" : ", ") + std::string(c);
            error = "'" + p.text + "': the gamepad has no control '" + controlText + "' (" + names + ")";
            return std::nullopt;
        }
        if (!IsTwoAxisGamepadControl(control) && !noAxis("a gamepad button or trigger")) return std::nullopt;
        p.kind = Kind::Table;
        // The suffix is left out of the table path, so "<Gamepad>/leftStick/x" and
        // "<Gamepad>/leftStick/y" name the same table entry and differ only in axis.
        p.tablePath = "<Gamepad>/" + controlText;
        return p;
    }
    if (device == "OnScreen") {
        p.kind = Kind::Table;
        p.tablePath = "<OnScreen>/" + controlText;
        return p;
    }
    error =
        "'" + p.text + "': unknown device '" + std::string(device) + "' (Keyboard, Mouse, Gamepad, OnScreen)";
    return std::nullopt;
}

// Runs Parse first, whose error stands if it fails, then narrows the result to whole table
// controls.
std::optional<ControlPath> ControlPath::ParseTable(std::string_view text, std::string& error) {
    auto p = Parse(text, error);
    if (p && p->kind != Kind::Table) {
        error = "'" + p->text +
                "' is a keyboard or mouse control; on-screen controls write <OnScreen>/... or "
                "<Gamepad>/... controls";
        return std::nullopt;
    }
    if (p && p->axis >= 0) {
        error = "'" + p->text + "': on-screen controls write whole controls, without /x or /y";
        return std::nullopt;
    }
    return p;
}

// The slot matters only for Kind::Table; the other kinds ignore it.
Vector2 ControlPath::Read(int slot) const {
    Vector2 v;
    switch (kind) {
        case Kind::Key:
            v = {Input::GetKey(key) ? 1.0f : 0.0f, 0.0f};
            break;
        case Kind::MousePosition:
            v = Input::mousePosition();
            break;
        case Kind::MouseDelta:
            v = Input::mouseDelta();
            break;
        case Kind::MouseScroll:
            v = Input::mouseScrollDelta();
            break;
        case Kind::Table:
            v = detail::Controls().Read(slot);
            break;
    }
    // The chosen axis is moved into x, so readers of one number look in one place: a scroll of (0,
    // 3) read with axis 1 gives (3, 0).
    if (axis == 0) return {v.x, 0.0f};
    if (axis == 1) return {v.y, 0.0f};
    return v;
}

bool ControlPath::PressedThisFrame() const {
    return kind == Kind::Key && Input::GetKeyDown(key);
}

}  // namespace engine
