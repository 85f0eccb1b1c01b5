/*
 * Looks up the pool and subscribes to its DeathEvent in Start, so the pool must be on the object
 * by then; the death itself schedules the destruction of the whole object.
 */
#include "game/core/combat/DestroyOnDeath.h"

#include "engine/core/Instantiate.h"
#include "engine/log/Debug.h"

ENGINE_REGISTER(DestroyOnDeath, "DestroyOnDeath") {
    r.Field("_delay", &DestroyOnDeath::_delay);
}

void DestroyOnDeath::Start() {
    _health = GetComponent<HealthController>();
    if (!_health) {
        engine::Debug::LogError("{}: DestroyOnDeath needs a HealthController on the same object",
                                DebugPath());
        return;
    }
    _health->DeathEvent.Add(this, &DestroyOnDeath::OnDeath);
}

void DestroyOnDeath::OnDeath() {
    engine::Destroy(gameObject(), _delay);
}
