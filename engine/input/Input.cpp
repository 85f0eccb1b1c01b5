/*
 * Answers input queries from the shared device state and changes nothing in it. Keys and mouse
 * buttons share the same per-key arrays, so button queries are turned into key queries.
 */
#include "engine/input/Input.h"

#include "engine/input/detail/DeviceState.h"

namespace engine {

ENGINE_DEFINE_ENUM(TouchPhase, "TouchPhase",
                   {{"Began", 0}, {"Moved", 1}, {"Stationary", 2}, {"Ended", 3}, {"Canceled", 4}})

namespace {
size_t Index(KeyCode key) {
    return static_cast<size_t>(key);
}
// Guards the array lookups below: KeyCode::None and codes at or past kKeyCodeCount read as not
// held, down or up.
bool InRange(KeyCode key) {
    return key != KeyCode::None && Index(key) < static_cast<size_t>(kKeyCodeCount);
}
}  // namespace

bool Input::GetKey(KeyCode key) {
    return InRange(key) && detail::Devices().held[Index(key)];
}
bool Input::GetKeyDown(KeyCode key) {
    return InRange(key) && detail::Devices().down[Index(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    return InRange(key) && detail::Devices().up[Index(key)];
}
// Uses a running count, so no walk over the keys is needed.
bool Input::anyKey() {
    return detail::Devices().heldCount > 0;
}
bool Input::anyKeyDown() {
    return detail::Devices().anyDown;
}

Vector2 Input::mousePosition() {
    return detail::Devices().mousePosition;
}
Vector2 Input::mouseDelta() {
    return detail::Devices().mouseDelta;
}
Vector2 Input::mouseScrollDelta() {
    return detail::Devices().scroll;
}
bool Input::GetMouseButton(int button) {
    return GetKey(MouseButtonKey(button));
}
bool Input::GetMouseButtonDown(int button) {
    return GetKeyDown(MouseButtonKey(button));
}
bool Input::GetMouseButtonUp(int button) {
    return GetKeyUp(MouseButtonKey(button));
}

int Input::touchCount() {
    return int(detail::Devices().touches.size());
}

// Returns a copy, so the caller may keep it after the touch list changes.
Touch Input::GetTouch(int index) {
    const auto& touches = detail::Devices().touches;
    return index >= 0 && index < int(touches.size()) ? touches[size_t(index)] : Touch{};
}

Vector2 Input::screenSize() {
    return detail::Devices().screenSize;
}

}  // namespace engine
