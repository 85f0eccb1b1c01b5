/*
 * Waits for the health's DeathEvent, then lets the body fall: listed colliders off, ragdoll on,
 * chosen object destroyed after the delay. Each of these steps is skipped when its reference is
 * empty.
 */
#include "game/npc/ragdoll/RagdollOnDeath.h"

#include "engine/core/Instantiate.h"
#include "engine/log/Debug.h"

ENGINE_REGISTER(RagdollOnDeath, "RagdollOnDeath") {
    r.Field("healthController", &RagdollOnDeath::healthController);
    r.Field("ragdollController", &RagdollOnDeath::ragdollController);
    r.Field("disableColliders", &RagdollOnDeath::disableColliders);
    r.Field("destroyAfterTime", &RagdollOnDeath::destroyAfterTime);
    r.Field("destroyOnDeath", &RagdollOnDeath::destroyOnDeath);
}

void RagdollOnDeath::Awake() {
    HealthController* health = healthController.get();
    if (!health) {
        engine::Debug::LogError("{}: RagdollOnDeath has no healthController; the body never falls",
                                DebugPath());
        return;
    }
    health->DeathEvent.Add(this, &RagdollOnDeath::OnDeath);
}

void RagdollOnDeath::OnDeath() {
    // Done before the ragdoll starts. A bone collider listed here is switched on again by
    // EnableRagdoll unless disableColliderChanges is set.
    for (const auto& ref : disableColliders)
        if (engine::Collider* c = ref.get()) c->SetEnabled(false);
    if (RagdollController* ragdoll = ragdollController.get()) ragdoll->EnableRagdoll(true);
    // With destroyOnDeath empty the body stays; the delay counts from death, not from when it
    // comes to rest.
    if (engine::GameObject* go = destroyOnDeath.get()) engine::Destroy(go, destroyAfterTime);
}
