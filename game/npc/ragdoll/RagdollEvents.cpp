/*
 * Listens to the target ragdoll from Awake on and relays each of its switches to one of two
 * content-bound lists, chosen by the new state.
 */
#include "game/npc/ragdoll/RagdollEvents.h"

#include "engine/log/Debug.h"

ENGINE_REGISTER(RagdollEvents, "RagdollEvents") {
    r.Field("target", &RagdollEvents::target);
    r.Field("onEnabled", &RagdollEvents::onEnabled);
    r.Field("onDisabled", &RagdollEvents::onDisabled);
}

void RagdollEvents::Awake() {
    RagdollController* ragdoll = target.get();
    if (!ragdoll) {
        engine::Debug::LogWarning("{}: RagdollEvents has no target; it relays nothing", DebugPath());
        return;
    }
    // Subscribing in Awake, not Start, lets the switch made by the ragdoll's own Start be relayed
    // too when both objects wake together.
    ragdoll->OnRagdollEnabled.Add(this, &RagdollEvents::HandleRagdollEnabled);
}

void RagdollEvents::HandleRagdollEnabled(bool enabled) {
    if (enabled)
        onEnabled.Invoke();
    else
        onDisabled.Invoke();
}
