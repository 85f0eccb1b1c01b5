/*
 * Hands the content-set amount to the spawn manager when the reward is received.
 */
#include "game/modes/siege/NumberOfUnitsReward.h"

#include "engine/log/Debug.h"
#include "game/modes/siege/SiegeSpawnUnitsManager.h"

ENGINE_REGISTER(NumberOfUnitsReward, "NumberOfUnitsReward") {
    r.Field("increaseNumberOfUnitsBy", &NumberOfUnitsReward::increaseNumberOfUnitsBy);
}

void NumberOfUnitsReward::ReceiveReward() {
    SiegeSpawnUnitsManager* units = SiegeSpawnUnitsManager::Instance.get();
    // Without the manager the reward has no effect beyond the logged error, and the caller is not
    // told.
    if (!units) {
        engine::Debug::LogError("NumberOfUnitsReward: no SiegeSpawnUnitsManager in the scene");
        return;
    }
    units->IncreaseMaxSpawnUnitsCount(increaseNumberOfUnitsBy);
}
