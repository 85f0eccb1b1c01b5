#pragma once
// One finger on the touch screen as the game sees it in the current frame.

#include "engine/core/EnumInfo.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
ENGINE_DECLARE_ENUM(TouchPhase);

struct Touch {
    int fingerId = 0;
    // Screen pixels, origin at the bottom-left.
    Vector2 position;
    // Movement since the previous frame, pixels.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
