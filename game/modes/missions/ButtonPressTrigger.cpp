/*
 * Subscribes to the button that a derived class supplies and remembers it, so that destruction
 * unsubscribes from that same button.
 */
#include "game/modes/missions/ButtonPressTrigger.h"

namespace MyMissions {

ENGINE_REGISTER(ButtonPressTrigger, "MyMissions.ButtonPressTrigger") {}

void ButtonPressTrigger::Init() {
    engine::Button* button = GetButton();
    if (!button) {
        engine::Debug::LogError("{}: there is no button to watch, so the trigger can never fire",
                                DebugPath());
        return;
    }
    _listenedButton = button;
    button->onClick.AddListener(this, &ButtonPressTrigger::OnClick);
}

void ButtonPressTrigger::OnDestroy() {
    // Uses the remembered button and does not ask GetButton again, which could give a different
    // one by now.
    if (engine::Button* button = _listenedButton.get())
        button->onClick.RemoveListener(this, &ButtonPressTrigger::OnClick);
    _listenedButton.reset();
}

}  // namespace MyMissions
