#include "game/player/input/TouchPadSwipeControl.h"

#include "engine/input/touch/TouchControls.h"
#include "game/player/input/FindTouchWidget.h"

ENGINE_REGISTER(MyCustomInput::TouchPadSwipeControl, "MyCustomInput.TouchPadSwipeControl") {
    r.Field("_controlPath", &MyCustomInput::TouchPadSwipeControl::_controlPath);
    // After the touch widgets, so the value written is this frame's, not the last one's.
    r.ExecutionOrder(100);
}

namespace MyCustomInput {

void TouchPadSwipeControl::Update() {
    engine::TouchPad* pad = FindTouchWidget(*this, _touchPad, _reportedMissing);
    if (!pad) return;
    _input = {engine::TouchControls::GetAxis(pad->horizontalAxis),
              engine::TouchControls::GetAxis(pad->verticalAxis)};
    SendValueToControl(_input);
}

}  // namespace MyCustomInput
