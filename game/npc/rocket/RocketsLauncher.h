#pragma once
// Fires salvos of rockets one after another from a spawn point, each in a random direction within a
// cone around the launch direction. Switched off (by the pause model or the content) it starts no new
// salvo; a salvo under way always finishes.

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/combat/CombatTarget.h"
#include "game/core/state/AToggleableEnabled.h"
#include "game/npc/rocket/RocketBehaviour.h"
#include "game/npc/rocket/RocketsLaunchingParameters.h"

class RocketsLauncher : public AToggleableEnabled {
    ENGINE_CLASS(RocketsLauncher, AToggleableEnabled)

  public:
    // Content.
    RocketsLaunchingParameters defaultParameters;
    engine::Ref<engine::Transform> rocketsSpawnOrigin;
    engine::Ref<CombatTarget> excludeTarget;  // its own side: never aimed at or damaged
    engine::Ref<engine::Transform> launchDirectionTransform;
    float maxDirectionAngleOffset = 15;  // degrees

    void LaunchRockets(RocketBehaviour* rocketBehaviourPrefab, int count);
    void LaunchRockets(RocketBehaviour* rocketBehaviourPrefab, int count,
                       RocketsLaunchingParameters launchingParameters);

  private:
    engine::Routine Salvo(engine::Ref<RocketBehaviour> prefab, int count,
                          RocketsLaunchingParameters parameters);
    void LaunchOne(RocketBehaviour* prefab);
};
