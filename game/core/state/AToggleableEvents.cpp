/*
 * Relays a toggleable's announcements to three event lists bound in content; with no target it
 * logs a warning and stays idle.
 */
#include "game/core/state/AToggleableEvents.h"

#include "engine/log/Debug.h"

ENGINE_REGISTER(AToggleableEvents, "AToggleableEvents") {
    r.Field("toggleable", &AToggleableEvents::toggleable);
    r.Field("onToggled", &AToggleableEvents::onToggled);
    r.Field("onToggledOn", &AToggleableEvents::onToggledOn);
    r.Field("onToggledOff", &AToggleableEvents::onToggledOff);
}

void AToggleableEvents::Awake() {
    // Subscribing on creation catches the target's first-frame announcement if that is still to
    // come; a state announced earlier is not replayed.
    AToggleable* target = toggleable.get();
    if (!target) {
        engine::Debug::LogWarning("AToggleableEvents on {} has no toggleable to follow", DebugPath());
        return;
    }
    // Tied to this component: the subscription is dropped when it is destroyed.
    target->OnToggled.Add(this, &AToggleableEvents::HandleToggled);
}

void AToggleableEvents::HandleToggled(bool state) {
    onToggled.Invoke(state);
    if (state)
        onToggledOn.Invoke();
    else
        onToggledOff.Invoke();
}
