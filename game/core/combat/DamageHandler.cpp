/*
 * Passes each hit on to a hit-point pool that is looked up on first use and then kept. TakeDamage
 * and IsActive both go through GetHealthController, so either can be the call that settles which
 * pool is used.
 */
#include "game/core/combat/DamageHandler.h"

#include "engine/log/Debug.h"

ENGINE_REGISTER(DamageHandler, "DamageHandler") {
    r.Field("_customHealthController", &DamageHandler::_customHealthController);
    r.Handler("TakeDamage", &DamageHandler::TakeDamage);
}

void DamageHandler::TakeDamage(float damage) {
    if (!IsEnabled()) {
        OnDamageWhileDisabled.Invoke();
        return;
    }
    HealthController* health = GetHealthController();
    if (!health) {
        engine::Debug::LogError(
            "{}: DamageHandler has no HealthController (set _customHealthController or add one "
            "to this object); the hit is lost",
            DebugPath());
        return;
    }
    health->TakeDamage(damage);
}

bool DamageHandler::IsActive() {
    HealthController* health = GetHealthController();
    if (!health) {
        engine::Debug::LogError(
            "{}: DamageHandler has no HealthController (set _customHealthController or add one "
            "to this object)",
            DebugPath());
        return false;
    }
    return !health->IsDeath();
}

HealthController* DamageHandler::GetHealthController() {
    // A lookup that finds nothing leaves _health null and is tried again on the next call, so a
    // pool added later is still picked up.
    if (_health) return _health.get();
    if (_customHealthController)
        _health = _customHealthController;
    else
        _health = GetComponent<HealthController>();
    return _health.get();
}
