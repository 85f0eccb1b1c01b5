/*
 * Subscribes to the pool in Awake and lets go in OnDestroy, so the subscription does not follow
 * the component being enabled or disabled.
 */
#include "game/core/combat/HealthControllerEvents.h"

#include "engine/log/Debug.h"

ENGINE_REGISTER(HealthControllerEvents, "HealthControllerEvents") {
    r.Field("healthController", &HealthControllerEvents::healthController);
    r.Field("OnDeath", &HealthControllerEvents::OnDeath);
    r.Field("OnHealthChanged", &HealthControllerEvents::OnHealthChanged);
}

void HealthControllerEvents::Awake() {
    HealthController* health = healthController.get();
    if (!health) {
        engine::Debug::LogError("{}: HealthControllerEvents has no healthController", DebugPath());
        return;
    }
    // Awake runs before Start, so the first change event of a pool that initialises itself in its
    // Start is passed on too.
    health->DeathEvent.Add(this, &HealthControllerEvents::RaiseDeath);
    health->HealthChangedEvent.Add(this, &HealthControllerEvents::RaiseHealthChanged);
}

void HealthControllerEvents::OnDestroy() {
    HealthController* health = healthController.get();
    // The pool may have been destroyed first or never set; then there is nothing to remove.
    if (!health) return;
    health->DeathEvent.Remove(this, &HealthControllerEvents::RaiseDeath);
    health->HealthChangedEvent.Remove(this, &HealthControllerEvents::RaiseHealthChanged);
}
