/*
 * Connects a health pool's death to the chaser's end events, adding the listener on enable and
 * taking it off on disable.
 */
#include "game/core/combat/ChaserWithHealth.h"

#include "engine/log/Debug.h"

ENGINE_REGISTER(ChaserWithHealth, "ChaserWithHealth") {
    r.Field("healthController", &ChaserWithHealth::healthController);
}

void ChaserWithHealth::OnEnable() {
    HealthController* health = healthController.get();
    if (!health) {
        engine::Debug::LogError("{}: ChaserWithHealth has no healthController", DebugPath());
        return;
    }
    // Listeners can hear the end at the pool's death and again when the object is destroyed.
    health->DeathEvent.Add(this, &ChaserWithHealth::OnPoolDeath);
}

void ChaserWithHealth::OnDisable() {
    if (HealthController* health = healthController.get())
        health->DeathEvent.Remove(this, &ChaserWithHealth::OnPoolDeath);
}
