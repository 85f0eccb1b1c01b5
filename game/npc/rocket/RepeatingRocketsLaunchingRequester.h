#pragma once
// Asks a launcher for a salvo at a fixed interval for as long as it lives; the first request comes one
// interval after its first frame.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/npc/rocket/RocketsLauncher.h"

class RepeatingRocketsLaunchingRequester : public engine::Behaviour {
    ENGINE_CLASS(RepeatingRocketsLaunchingRequester, engine::Behaviour)

  public:
    // Content.
    engine::Ref<RocketsLauncher> rocketsLauncher;
    engine::Ref<RocketBehaviour> rocketPrefab;
    float timeBetweenRequests = 10;
    int rocketsPerLaunch = 1;
    bool useCustomLaunchParameters = false;
    RocketsLaunchingParameters parameters;

  protected:
    void Start() override;

  private:
    engine::Routine Requests();
};
