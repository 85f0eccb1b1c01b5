/*
 * Keeps the clients that want the state off, so Enable only withdraws the caller's own vote: it
 * does nothing for a client that has not disabled, even while others hold the state off.
 */
#include "game/core/state/AToggleableEnabled.h"

ENGINE_REGISTER(AToggleableEnabled, "AToggleableEnabled") {
    r.Field("disableOnStart", &AToggleableEnabled::disableOnStart);
}

void AToggleableEnabled::Disable(engine::Component* client) {
    if (!_disableClients.Add(client)) return;
    ++_disableClientsCount;
    UpdateState();
}

void AToggleableEnabled::Enable(engine::Component* client) {
    if (!_disableClients.Remove(client)) return;
    --_disableClientsCount;
    UpdateState();
}

void AToggleableEnabled::Toggle(engine::Component* client) {
    if (_disableClients.Contains(client))
        Enable(client);
    else
        Disable(client);
}

void AToggleableEnabled::FirstFrameStep() {
    ForceUpdateState();
    // With no earlier votes listeners hear on from the step above, then off.
    if (disableOnStart) Disable(this);
}
