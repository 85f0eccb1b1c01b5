#pragma once
// Feeds a touch joystick's two axes into an input control, so the character's move (or look) action sees
// the stick as if it were a gamepad stick.

#include "engine/input/touch/VirtualJoystick.h"
#include "game/player/input/TouchAxesControl.h"

namespace MyCustomInput {

class JoystickAxisControl : public TouchAxesControl<engine::VirtualJoystick> {
    ENGINE_CLASS(JoystickAxisControl, TouchAxesControl<engine::VirtualJoystick>)
};

}  // namespace MyCustomInput
