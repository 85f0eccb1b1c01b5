#pragma once
// What the game asked of the cursor, and what was last handed to the window.

#include "engine/input/Cursor.h"

namespace engine::detail {

struct CursorState {
    bool visible = true;
    CursorLockMode lockState = CursorLockMode::None;
    // Last applied to SDL; unset until the first application so the first frame always applies.
    bool appliedValid = false;
    bool appliedVisible = true;
    CursorLockMode appliedLock = CursorLockMode::None;
};

CursorState& CursorStateRef();

}  // namespace engine::detail
