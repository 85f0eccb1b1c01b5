#pragma once
// The keys and mouse buttons the game reads, by the names content uses ("Space", "F", "Alpha1",
// "LeftShift", "Mouse0"). Keys are physical positions (W is where W is on a US layout), so the movement
// keys stay put on every keyboard layout. Input-action bindings name the same keys by their control
// names ("<Keyboard>/space", "<Keyboard>/w", "<Keyboard>/1").

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/EnumInfo.h"

namespace engine {

// clang-format off
enum class KeyCode : uint8_t {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Escape, Tab, Backspace, Delete, Insert, Home, End, PageUp, PageDown,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt, CapsLock,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadEnter, KeypadPlus, KeypadMinus, KeypadMultiply, KeypadDivide, KeypadPeriod,
    Minus, Equals, LeftBracket, RightBracket, Semicolon, Quote, BackQuote, Comma, Period, Slash, Backslash,
    // Mouse buttons count as keys too: left, right, middle.
    Mouse0, Mouse1, Mouse2,
    Count
};
// clang-format on
ENGINE_DECLARE_ENUM(KeyCode);

inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::Count);

// "Space" for KeyCode::Space; "None" for values outside the enum.
std::string_view KeyCodeName(KeyCode key);
std::optional<KeyCode> KeyCodeFromName(std::string_view name);
// The keyboard control name used in binding paths: "space", "w", "1", "leftShift", "numpadEnter".
// Mouse buttons have none (they are bound as "<Mouse>/leftButton").
std::string_view KeyboardControlName(KeyCode key);
std::optional<KeyCode> KeyCodeFromKeyboardControl(std::string_view controlName);
// Mouse0..Mouse2 for buttons 0..2 (left, right, middle); None otherwise.
KeyCode MouseButtonKey(int button);

}  // namespace engine
