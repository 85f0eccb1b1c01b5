#pragma once
// Shows a landing marker under every rocket that has picked its target, from the level's marker pool,
// and gives it back when the rocket goes off or is destroyed.

#include <unordered_map>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/pool/TakeReturnPool.h"
#include "game/npc/rocket/RocketBehaviour.h"
#include "game/npc/rocket/RocketHitMarker.h"

class RocketsLandingMarkersPlacer : public engine::Behaviour {
    ENGINE_CLASS(RocketsLandingMarkersPlacer, engine::Behaviour)

  public:
    // Content.
    engine::Ref<TakeReturnPool<RocketHitMarker>> markers;

    // Markers lent out now.
    int GetShownCount() const { return int(_rocketTargetMarkers.size()); }

  protected:
    void Start() override;

  private:
    void HandleRocketSpawned(RocketBehaviour* rocket);
    void ShowMarker(RocketBehaviour* rocket);
    void ReturnMarker(const RocketBehaviour* rocket);

    std::unordered_map<const RocketBehaviour*, engine::Ref<RocketHitMarker>> _rocketTargetMarkers;
};
