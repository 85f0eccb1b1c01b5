#pragma once
// New weapon pickups at each siege level-up: a few spawn points not used before each get a weapon not
// given out before, until the points or the weapons run out.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/modes/siege/SiegeScore.h"
#include "game/modes/siege/SiegeWeaponSpawnPoint.h"
#include "game/player/weapons/WeaponPickable.h"

class SiegeRewardsForScoreLevel : public engine::Behaviour {
    ENGINE_CLASS(SiegeRewardsForScoreLevel, engine::Behaviour)

  public:
    static engine::Ref<SiegeRewardsForScoreLevel> Instance;

    // Content.
    engine::Ref<SiegeScore> siegeScore;
    std::vector<engine::Ref<SiegeWeaponSpawnPoint>> weaponSpawnPoints;
    std::vector<engine::Ref<WeaponPickable>> possibleWeapons;  // templates
    int optionsPerLevel = 1;

  protected:
    void Awake() override;

  private:
    void HandleLevelUp();

    std::vector<engine::Ref<SiegeWeaponSpawnPoint>> _usedSpawnPoints;
    std::vector<engine::Ref<WeaponPickable>> _usedWeapons;
};
