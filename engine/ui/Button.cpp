/*
 * Turns a pointer click or a call from code into one onClick event, dropped while disabled or not
 * interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

ENGINE_REGISTER(Button, "Button") {
    r.Field("onClick", &Button::onClick);
    r.Handler("Press", &Button::Press);
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine
