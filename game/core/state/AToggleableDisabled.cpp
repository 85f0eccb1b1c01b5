/*
 * Keeps the clients that want the state on; a repeated vote changes nothing. With A and B
 * enabling, A's Disable lowers the count from 2 to 1 and the state stays on.
 */
#include "game/core/state/AToggleableDisabled.h"

ENGINE_REGISTER(AToggleableDisabled, "AToggleableDisabled") {
    r.Field("enableOnStart", &AToggleableDisabled::enableOnStart);
}

void AToggleableDisabled::Enable(engine::Component* client) {
    if (!_enableClients.Add(client)) return;
    ++_enableClientsCount;
    UpdateState();
}

void AToggleableDisabled::Disable(engine::Component* client) {
    if (!_enableClients.Remove(client)) return;
    --_enableClientsCount;
    UpdateState();
}

void AToggleableDisabled::Toggle(engine::Component* client) {
    if (_enableClients.Contains(client))
        Disable(client);
    else
        Enable(client);
}

void AToggleableDisabled::FirstFrameStep() {
    ForceUpdateState();
    // Votes after the announcement, so with no earlier votes listeners hear off, then on.
    if (enableOnStart) Enable(this);
}
