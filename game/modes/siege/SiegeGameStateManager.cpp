/*
 * Passes the base's destruction on as OnGameLostEvent and undoes the loss in Revive. The base must
 * be set in content, as Awake has no fallback for it and logs an error instead.
 */
#include "game/modes/siege/SiegeGameStateManager.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/log/Debug.h"
#include "game/player/controllers/PlayerController.h"

engine::Ref<SiegeGameStateManager> SiegeGameStateManager::Instance;

ENGINE_ON_TEST_RESET() {
    SiegeGameStateManager::Instance.reset();
}

ENGINE_REGISTER(SiegeGameStateManager, "SiegeGameStateManager") {
    r.Field("siegeBase", &SiegeGameStateManager::siegeBase);
    r.Handler("Revive", &SiegeGameStateManager::Revive);
}

void SiegeGameStateManager::Awake() {
    Instance = engine::Ref<SiegeGameStateManager>(this);
    if (!siegeBase) {
        engine::Debug::LogError("SiegeGameStateManager '{}': no SiegeBase, so the siege can never be lost",
                                gameObject()->name());
        return;
    }
    siegeBase->OnDestroyedEvent.Add(this, &SiegeGameStateManager::HandleBaseDestroyed);
}

void SiegeGameStateManager::HandleBaseDestroyed() {
    OnGameLostEvent.Invoke();
}

void SiegeGameStateManager::Revive() {
    if (SiegeBase* base = siegeBase.get())
        if (HealthController* health = base->GetHealthController()) {
            // Reset comes first because a destroyed base stays destroyed until then; Heal
            // afterwards fills the hit points.
            health->Reset();
            health->Heal(std::numeric_limits<float>::max());
        }
    // Stands outside the base checks, so the player is revived even when the base or its health
    // controller is missing.
    if (PlayerController* player = PlayerController::Instance.get()) player->RevivePlayer();
}
