#pragma once
// Feeds a touch pad's swipe (this frame's movement, per axis) into an input control, so the character's
// look action sees the pad as if it were a mouse or a stick.

#include "engine/input/touch/TouchPad.h"
#include "game/player/input/TouchAxesControl.h"

namespace MyCustomInput {

class TouchPadSwipeControl : public TouchAxesControl<engine::TouchPad> {
    ENGINE_CLASS(TouchPadSwipeControl, TouchAxesControl<engine::TouchPad>)
};

}  // namespace MyCustomInput
