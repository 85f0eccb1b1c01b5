#include "game/player/input/JoystickAxisControl.h"

ENGINE_REGISTER(MyCustomInput::JoystickAxisControl, "MyCustomInput.JoystickAxisControl") {
    r.Field("_controlPath", &MyCustomInput::JoystickAxisControl::_controlPath);
    // After the touch widgets, so the value written is this frame's, not the last one's.
    r.ExecutionOrder(100);
}
