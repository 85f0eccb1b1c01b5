/*
 * Hands out weapon pickups as the siege level rises. Each level-up event draws random pairs of a
 * spawn point and a weapon, skipping those in the used lists, and has the point set itself up with
 * the weapon. The used lists only grow, so the supply shrinks over the life of the object.
 */
#include "game/modes/siege/SiegeRewardsForScoreLevel.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/log/Debug.h"
#include "game/core/StaticFunctions.h"

engine::Ref<SiegeRewardsForScoreLevel> SiegeRewardsForScoreLevel::Instance;

ENGINE_ON_TEST_RESET() {
    SiegeRewardsForScoreLevel::Instance.reset();
}

ENGINE_REGISTER(SiegeRewardsForScoreLevel, "SiegeRewardsForScoreLevel") {
    r.Field("siegeScore", &SiegeRewardsForScoreLevel::siegeScore);
    r.Field("weaponSpawnPoints", &SiegeRewardsForScoreLevel::weaponSpawnPoints);
    r.Field("possibleWeapons", &SiegeRewardsForScoreLevel::possibleWeapons);
    r.Field("optionsPerLevel", &SiegeRewardsForScoreLevel::optionsPerLevel);
}

void SiegeRewardsForScoreLevel::Awake() {
    Instance = engine::Ref<SiegeRewardsForScoreLevel>(this);
    if (SiegeScore* score = siegeScore.get())
        score->OnLevelUpEvent.Add(this, &SiegeRewardsForScoreLevel::HandleLevelUp);
    else
        engine::Debug::LogError("SiegeRewardsForScoreLevel '{}': no SiegeScore, so no weapon points open",
                                gameObject()->name());
}

void SiegeRewardsForScoreLevel::HandleLevelUp() {
    // With 2 options per level, 5 points and 3 weapons, the first level-up fills 2 points, the
    // second fills 1 and stops, and later ones fill none.
    for (int i = 0; i < optionsPerLevel; ++i) {
        engine::Ref<SiegeWeaponSpawnPoint> point =
            StaticFunctions::GetRandomElement(weaponSpawnPoints, _usedSpawnPoints);
        if (!point) return;
        engine::Ref<WeaponPickable> weapon = StaticFunctions::GetRandomElement(possibleWeapons, _usedWeapons);
        if (!weapon) return;
        // Marked as used only once both draws succeed, so running out of weapons does not use up a
        // point.
        _usedSpawnPoints.push_back(point);
        _usedWeapons.push_back(weapon);
        point->Initialize(weapon.get());
    }
}
