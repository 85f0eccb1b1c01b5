#include "game/player/input/JoystickAxisControl.h"

#include "engine/input/touch/TouchControls.h"
#include "game/player/input/FindTouchWidget.h"

ENGINE_REGISTER(MyCustomInput::JoystickAxisControl, "MyCustomInput.JoystickAxisControl") {
    r.Field("_controlPath", &MyCustomInput::JoystickAxisControl::_controlPath);
    // After the touch widgets, so the value written is this frame's, not the last one's.
    r.ExecutionOrder(100);
}

namespace MyCustomInput {

void JoystickAxisControl::Update() {
    engine::VirtualJoystick* joystick = FindTouchWidget(*this, _joystick, _reportedMissing);
    if (!joystick) return;
    // Read through the kit's axes by name, so scripted input that writes the axes drives the stick too.
    _input = {engine::TouchControls::GetAxis(joystick->horizontalAxis),
              engine::TouchControls::GetAxis(joystick->verticalAxis)};
    SendValueToControl(_input);
}

}  // namespace MyCustomInput
