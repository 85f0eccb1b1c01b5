/*
 * Keeps the player's wand from spawning more allies than the cap allows. Count changes from the
 * registry and cap increases both end in CheckUnitsCount, which sets the wand and then announces
 * the update.
 */
#include "game/modes/siege/SiegeSpawnUnitsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/log/Debug.h"
#include "game/player/controllers/PlayerController.h"

engine::Ref<SiegeSpawnUnitsManager> SiegeSpawnUnitsManager::Instance;

ENGINE_ON_TEST_RESET() {
    SiegeSpawnUnitsManager::Instance.reset();
}

ENGINE_REGISTER(SiegeSpawnUnitsManager, "SiegeSpawnUnitsManager") {
    r.Field("spawnMeManager", &SiegeSpawnUnitsManager::spawnMeManager);
    r.Field("spawnUnitsOnStart", &SiegeSpawnUnitsManager::spawnUnitsOnStart);
    r.Handler("IncreaseMaxSpawnUnitsCount", &SiegeSpawnUnitsManager::IncreaseMaxSpawnUnitsCount);
}

void SiegeSpawnUnitsManager::Awake() {
    Instance = engine::Ref<SiegeSpawnUnitsManager>(this);
    // Copied once, so a later change of spawnUnitsOnStart does not move the cap.
    _maxSpawnUnits = spawnUnitsOnStart;
    if (!spawnMeManager) {
        engine::Debug::LogError(
            "SiegeSpawnUnitsManager '{}': no SpawnMeManager, so the unit cap never applies",
            gameObject()->name());
        return;
    }
    spawnMeManager->SpawnedWandMeCountChangedEvent.Add(this, &SiegeSpawnUnitsManager::CheckUnitsCount);
}

void SiegeSpawnUnitsManager::IncreaseMaxSpawnUnitsCount(int count) {
    _maxSpawnUnits += count;
    // Checked again at once, without waiting for a count change: with 3 units at a cap of 3 the
    // wand is off, and an increase of 2 switches it back on, as 3 is below 5.
    CheckUnitsCount(spawnMeManager ? spawnMeManager->SpawnedWandMeCount() : 0);
}

void SiegeSpawnUnitsManager::CheckUnitsCount(int count) {
    if (PlayerController* player = PlayerController::Instance.get())
        if (MagicWand* wand = player->Wand()) wand->SetSpawnEnabled(count < _maxSpawnUnits);
    // Raised even when there is no player or wand, so displays of the cap still refresh.
    OnUpdatedEvent.Invoke();
}
