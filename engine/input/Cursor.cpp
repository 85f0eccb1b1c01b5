/*
 * Keeps the wanted cursor visibility and lock mode in one shared state. The setters only record a
 * wish there, and the getters return the latest one.
 */
#include "engine/input/Cursor.h"

#include "engine/core/StaticReset.h"
#include "engine/input/detail/CursorState.h"

namespace engine {

ENGINE_DEFINE_ENUM(CursorLockMode, "CursorLockMode", {{"None", 0}, {"Locked", 1}, {"Confined", 2}})

namespace detail {
// The state is built on first use, so code running during static initialization can call this too.
CursorState& CursorStateRef() {
    static CursorState state;
    return state;
}
}  // namespace detail

bool Cursor::visible() {
    return detail::CursorStateRef().visible;
}
void Cursor::SetVisible(bool visible) {
    detail::CursorStateRef().visible = visible;
}
CursorLockMode Cursor::lockState() {
    return detail::CursorStateRef().lockState;
}
void Cursor::SetLockState(CursorLockMode mode) {
    detail::CursorStateRef().lockState = mode;
}

}  // namespace engine

ENGINE_ON_TEST_RESET() {
    auto& s = engine::detail::CursorStateRef();
    s.visible = true;
    s.lockState = engine::CursorLockMode::None;
}
