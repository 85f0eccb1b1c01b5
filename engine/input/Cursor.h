#pragma once
// The system mouse cursor: shown or hidden, free, confined to the window, or locked at its centre
// (the mouse then only reports movement). Changes reach the window at the start of the next frame.

#include "engine/core/EnumInfo.h"

namespace engine {

enum class CursorLockMode { None, Locked, Confined };
ENGINE_DECLARE_ENUM(CursorLockMode);

class Cursor {
  public:
    static bool visible();
    static void SetVisible(bool visible);
    static CursorLockMode lockState();
    static void SetLockState(CursorLockMode mode);
};

}  // namespace engine
