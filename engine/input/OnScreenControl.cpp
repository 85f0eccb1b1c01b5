/*
 * Writes a component's value straight into the shared control table, looking up the slot for its
 * path on first use and keeping it until the path changes.
 */
#include "engine/input/OnScreenControl.h"

#include "engine/input/ControlPath.h"
#include "engine/input/InputSystem.h"
#include "engine/input/detail/ControlTable.h"
#include "engine/log/Debug.h"

namespace engine {

ENGINE_REGISTER(OnScreenControl, "OnScreenControl") {}

bool OnScreenControl::Resolve() {
    const std::string& path = controlPath();
    if (slot_ >= 0 && path == resolvedPath_) return true;
    if (!reported_ || path != resolvedPath_) {
        // Stored before parsing, so a path that fails is remembered and not parsed again until it
        // changes.
        resolvedPath_ = path;
        reported_ = false;
        slot_ = -1;
        std::string error;
        auto parsed = ControlPath::ParseTable(path, error);
        if (!parsed) {
            // Once per path, not every frame.
            Debug::LogError("{}: control path {}", DebugPath(), error);
            reported_ = true;
            return false;
        }
        InputSystem::EnsureRegistered();
        slot_ = detail::Controls().Slot(parsed->tablePath);
    }
    return slot_ >= 0;
}

void OnScreenControl::Send(Vector2 value) {
    if (!Resolve()) return;
    detail::Controls().Write(slot_, value);
    written_ = true;
}

void OnScreenControl::OnDisable() {
    // Zeroes the slot only if this control wrote to it, so disabling an unused one leaves another
    // source's value alone.
    if (written_ && slot_ >= 0) detail::Controls().Write(slot_, {});
    written_ = false;
}

}  // namespace engine
