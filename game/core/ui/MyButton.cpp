/*
 * Finds the button and connects its click to OnClick; a subclass that overrides Start has to call
 * this one, or its clicks never arrive.
 */
#include "game/core/ui/MyButton.h"

#include "engine/log/Debug.h"

ENGINE_REGISTER(MyButton, "MyButton") {
    r.Field("_btn", &MyButton::_btn);
}

void MyButton::Start() {
    if (!_btn) _btn = GetComponent<engine::Button>();
    engine::Button* button = _btn.get();
    if (!button) {
        engine::Debug::LogError("{} {} has no button assigned or beside it; its clicks do nothing",
                                GetClass().name(), DebugPath());
        return;
    }
    // Dropped by the button's event when this component is destroyed.
    button->onClick.AddListener(this, &MyButton::OnClick);
}
