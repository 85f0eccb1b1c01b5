#include "game/player/input/TouchPadSwipeControl.h"

ENGINE_REGISTER(MyCustomInput::TouchPadSwipeControl, "MyCustomInput.TouchPadSwipeControl") {
    r.Field("_controlPath", &MyCustomInput::TouchPadSwipeControl::_controlPath);
    // After the touch widgets, so the value written is this frame's, not the last one's.
    r.ExecutionOrder(100);
}
