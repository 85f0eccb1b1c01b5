#include "game/player/input/JoystickPressControl.h"

#include "engine/input/touch/TouchControls.h"
#include "engine/log/Debug.h"
#include "game/player/input/FindTouchWidget.h"

ENGINE_REGISTER(MyCustomInput::JoystickPressControl, "MyCustomInput.JoystickPressControl") {
    r.Field("_controlPath", &MyCustomInput::JoystickPressControl::_controlPath);
    // After the touch widgets, so the value written is this frame's, not the last one's.
    r.ExecutionOrder(100);
}

namespace MyCustomInput {

void JoystickPressControl::Update() {
    engine::VirtualJoystick* joystick = FindTouchWidget(*this, _joystick, _reportedMissing);
    if (!joystick) return;
    if (joystick->pressAxes.empty()) {
        // A stick without a press binding has nothing to press; say so once instead of reading past the list.
        if (!_reportedNoPressAxis)
            engine::Debug::LogError(
                "{}: the joystick's press binding names no axis; the control writes nothing", DebugPath());
        _reportedNoPressAxis = true;
        return;
    }
    SendValueToControl(engine::TouchControls::GetAxis(joystick->pressAxes.front()));
}

}  // namespace MyCustomInput
