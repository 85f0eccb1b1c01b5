/*
 * Grabbing and releasing switch a flag, and Update heals the base while the flag is set.
 */
#include "game/modes/siege/SiegeBaseWandMe.h"

#include "engine/core/Time.h"

ENGINE_REGISTER(SiegeBaseWandMe, "SiegeBaseWandMe") {
    r.Field("baseHealth", &SiegeBaseWandMe::baseHealth);
    r.Field("healSpeedWhileGrab", &SiegeBaseWandMe::healSpeedWhileGrab);
}

void SiegeBaseWandMe::OnGrab() {
    WandMe::OnGrab();
    _isHealing = true;
}

void SiegeBaseWandMe::OnRelease() {
    WandMe::OnRelease();
    _isHealing = false;
}

void SiegeBaseWandMe::Update() {
    if (!_isHealing) return;
    // At the default speed of 5, a frame of 0.02 seconds heals 0.1 hit points.
    if (HealthController* health = baseHealth.get())
        health->Heal(healSpeedWhileGrab * engine::Time::deltaTime());
}
