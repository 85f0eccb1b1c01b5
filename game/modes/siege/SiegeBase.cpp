/*
 * Publishes the base through a static instance and relays its health controller's death as
 * OnDestroyedEvent, so listeners need not know the controller.
 */
#include "game/modes/siege/SiegeBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/log/Debug.h"

engine::Ref<SiegeBase> SiegeBase::Instance;

ENGINE_ON_TEST_RESET() {
    SiegeBase::Instance.reset();
}

ENGINE_REGISTER(SiegeBase, "SiegeBase") {
    r.Field("healthController", &SiegeBase::healthController);
}

void SiegeBase::Awake() {
    // Set before the health check, so the base can be found through Instance even when it has no
    // health controller.
    Instance = engine::Ref<SiegeBase>(this);
    if (!healthController) healthController = engine::Ref<HealthController>(GetComponent<HealthController>());
    if (!healthController) {
        engine::Debug::LogError("SiegeBase '{}': no HealthController, so the siege can never be lost",
                                gameObject()->name());
        return;
    }
    healthController->DeathEvent.Add(this, &SiegeBase::HandleDeath);
}

void SiegeBase::HandleDeath() {
    OnDestroyedEvent.Invoke();
}
