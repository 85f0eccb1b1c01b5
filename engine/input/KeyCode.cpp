/*
 * Translates between key codes, content names and keyboard control names, all from one table. Its
 * rows follow the enum order, so going from code to name is a direct index, while going from name
 * to code scans from the top. Compile-time checks guard the table's length and order. The same
 * rows supply the names and values for the enum definition, so adding a key means changing the
 * enum and the table together.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace engine {

namespace {

// Both names point to string literals, so the views returned by the lookups stay valid for the
// whole run.
struct KeyNames {
    KeyCode key;
    const char* name;     // content name
    const char* control;  // keyboard control name in binding paths ("" for mouse buttons)
};

// Row i must describe the key whose value is i, which is why None has a row at 0. The control name
// cannot be derived from the content name: Return is "enter", LeftControl is "leftCtrl", Alpha1 is
// "1" and Keypad0 is "numpad0".
constexpr KeyNames kKeys[] = {
    {KeyCode::None, "None", ""},
    {KeyCode::A, "A", "a"},
    {KeyCode::B, "B", "b"},
    {KeyCode::C, "C", "c"},
    {KeyCode::D, "D", "d"},
    {KeyCode::E, "E", "e"},
    {KeyCode::F, "F", "f"},
    {KeyCode::G, "G", "g"},
    {KeyCode::H, "H", "h"},
    {KeyCode::I, "I", "i"},
    {KeyCode::J, "J", "j"},
    {KeyCode::K, "K", "k"},
    {KeyCode::L, "L", "l"},
    {KeyCode::M, "M", "m"},
    {KeyCode::N, "N", "n"},
    {KeyCode::O, "O", "o"},
    {KeyCode::P, "P", "p"},
    {KeyCode::Q, "Q", "q"},
    {KeyCode::R, "R", "r"},
    {KeyCode::S, "S", "s"},
    {KeyCode::T, "T", "t"},
    {KeyCode::U, "U", "u"},
    {KeyCode::V, "V", "v"},
    {KeyCode::W, "W", "w"},
    {KeyCode::X, "X", "x"},
    {KeyCode::Y, "Y", "y"},
    {KeyCode::Z, "Z", "z"},
    {KeyCode::Alpha0, "Alpha0", "0"},
    {KeyCode::Alpha1, "Alpha1", "1"},
    {KeyCode::Alpha2, "Alpha2", "2"},
    {KeyCode::Alpha3, "Alpha3", "3"},
    {KeyCode::Alpha4, "Alpha4", "4"},
    {KeyCode::Alpha5, "Alpha5", "5"},
    {KeyCode::Alpha6, "Alpha6", "6"},
    {KeyCode::Alpha7, "Alpha7", "7"},
    {KeyCode::Alpha8, "Alpha8", "8"},
    {KeyCode::Alpha9, "Alpha9", "9"},
    {KeyCode::Space, "Space", "space"},
    {KeyCode::Return, "Return", "enter"},
    {KeyCode::Escape, "Escape", "escape"},
    {KeyCode::Tab, "Tab", "tab"},
    {KeyCode::Backspace, "Backspace", "backspace"},
    {KeyCode::Delete, "Delete", "delete"},
    {KeyCode::Insert, "Insert", "insert"},
    {KeyCode::Home, "Home", "home"},
    {KeyCode::End, "End", "end"},
    {KeyCode::PageUp, "PageUp", "pageUp"},
    {KeyCode::PageDown, "PageDown", "pageDown"},
    {KeyCode::UpArrow, "UpArrow", "upArrow"},
    {KeyCode::DownArrow, "DownArrow", "downArrow"},
    {KeyCode::LeftArrow, "LeftArrow", "leftArrow"},
    {KeyCode::RightArrow, "RightArrow", "rightArrow"},
    {KeyCode::LeftShift, "LeftShift", "leftShift"},
    {KeyCode::RightShift, "RightShift", "rightShift"},
    {KeyCode::LeftControl, "LeftControl", "leftCtrl"},
    {KeyCode::RightControl, "RightControl", "rightCtrl"},
    {KeyCode::LeftAlt, "LeftAlt", "leftAlt"},
    {KeyCode::RightAlt, "RightAlt", "rightAlt"},
    {KeyCode::CapsLock, "CapsLock", "capsLock"},
    {KeyCode::F1, "F1", "f1"},
    {KeyCode::F2, "F2", "f2"},
    {KeyCode::F3, "F3", "f3"},
    {KeyCode::F4, "F4", "f4"},
    {KeyCode::F5, "F5", "f5"},
    {KeyCode::F6, "F6", "f6"},
    {KeyCode::F7, "F7", "f7"},
    {KeyCode::F8, "F8", "f8"},
    {KeyCode::F9, "F9", "f9"},
    {KeyCode::F10, "F10", "f10"},
    {KeyCode::F11, "F11", "f11"},
    {KeyCode::F12, "F12", "f12"},
    {KeyCode::Keypad0, "Keypad0", "numpad0"},
    {KeyCode::Keypad1, "Keypad1", "numpad1"},
    {KeyCode::Keypad2, "Keypad2", "numpad2"},
    {KeyCode::Keypad3, "Keypad3", "numpad3"},
    {KeyCode::Keypad4, "Keypad4", "numpad4"},
    {KeyCode::Keypad5, "Keypad5", "numpad5"},
    {KeyCode::Keypad6, "Keypad6", "numpad6"},
    {KeyCode::Keypad7, "Keypad7", "numpad7"},
    {KeyCode::Keypad8, "Keypad8", "numpad8"},
    {KeyCode::Keypad9, "Keypad9", "numpad9"},
    {KeyCode::KeypadEnter, "KeypadEnter", "numpadEnter"},
    {KeyCode::KeypadPlus, "KeypadPlus", "numpadPlus"},
    {KeyCode::KeypadMinus, "KeypadMinus", "numpadMinus"},
    {KeyCode::KeypadMultiply, "KeypadMultiply", "numpadMultiply"},
    {KeyCode::KeypadDivide, "KeypadDivide", "numpadDivide"},
    {KeyCode::KeypadPeriod, "KeypadPeriod", "numpadPeriod"},
    {KeyCode::Minus, "Minus", "minus"},
    {KeyCode::Equals, "Equals", "equals"},
    {KeyCode::LeftBracket, "LeftBracket", "leftBracket"},
    {KeyCode::RightBracket, "RightBracket", "rightBracket"},
    {KeyCode::Semicolon, "Semicolon", "semicolon"},
    {KeyCode::Quote, "Quote", "quote"},
    {KeyCode::BackQuote, "BackQuote", "backquote"},
    {KeyCode::Comma, "Comma", "comma"},
    {KeyCode::Period, "Period", "period"},
    {KeyCode::Slash, "Slash", "slash"},
    {KeyCode::Backslash, "Backslash", "backslash"},
    {KeyCode::Mouse0, "Mouse0", ""},
    {KeyCode::Mouse1, "Mouse1", ""},
    {KeyCode::Mouse2, "Mouse2", ""},
};
// Count comes last in the enum, so its value is the number of keys before it. A key added without
// a row stops the build here.
static_assert(std::size(kKeys) == kKeyCodeCount, "every key code has its names");

// Catches what the length check cannot. With the rows of B and C swapped the length still fits,
// but row 2 holds C, whose value is 3, and the result is false.
constexpr bool TableInEnumOrder() {
    for (size_t i = 0; i < std::size(kKeys); ++i)
        if (static_cast<size_t>(kKeys[i].key) != i) return false;
    return true;
}
static_assert(TableInEnumOrder(), "the name table lists the keys in enum order");

// Lists the content names, not the control names. None is included with value 0, and Count is left
// out because it has no row.
std::vector<std::pair<std::string, int64_t>> EnumValues() {
    std::vector<std::pair<std::string, int64_t>> values;
    for (const KeyNames& k : kKeys)
        values.emplace_back(k.name, static_cast<int64_t>(k.key));
    return values;
}

}  // namespace

ENGINE_DEFINE_ENUM(KeyCode, "KeyCode", EnumValues())

std::string_view KeyCodeName(KeyCode key) {
    // Count equals the table's length, so it fails the bounds test and gives "None" like any
    // larger value.
    const auto i = static_cast<size_t>(key);
    return i < std::size(kKeys) ? kKeys[i].name : "None";
}

// The match is exact, case included: "Space" is found and "space" is not. "None" yields
// KeyCode::None, not an empty result, so a caller that needs a real key must test for it, as
// EventReader::Key does.
std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    for (const KeyNames& k : kKeys)
        if (name == k.name) return k.key;
    return std::nullopt;
}

// An empty result covers None, the mouse buttons and values beyond the table alike.
std::string_view KeyboardControlName(KeyCode key) {
    const auto i = static_cast<size_t>(key);
    return i < std::size(kKeys) ? kKeys[i].control : "";
}

// Expects the bare control name without the device part: "w" gives W, while "<Keyboard>/w" and "W"
// give nothing.
std::optional<KeyCode> KeyCodeFromKeyboardControl(std::string_view controlName) {
    // None and the mouse buttons store "" as their control name. Without this test an empty name
    // would match the first row and return KeyCode::None as if it had been found.
    if (controlName.empty()) return std::nullopt;
    for (const KeyNames& k : kKeys)
        if (controlName == k.control) return k.key;
    return std::nullopt;
}

// Spelling out the cases keeps other numbers away from the enum's end: adding 3 to Mouse0 would
// give Count, whereas here 3 gives None.
KeyCode MouseButtonKey(int button) {
    switch (button) {
        case 0:
            return KeyCode::Mouse0;
        case 1:
            return KeyCode::Mouse1;
        case 2:
            return KeyCode::Mouse2;
        default:
            return KeyCode::None;
    }
}

}  // namespace engine
