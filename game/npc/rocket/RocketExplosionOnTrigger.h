#pragma once
// The blast of a rocket: pushes every body near it, damages every damage handler in reach (the same at
// any distance) except the launcher's own side, and sets off shootable props.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/npc/rocket/RocketBehaviour.h"

class RocketExplosionOnTrigger : public engine::Behaviour {
    ENGINE_CLASS(RocketExplosionOnTrigger, engine::Behaviour)

  public:
    // Content.
    engine::Ref<RocketBehaviour> rocketBehaviour;
    float damage = 50;
    float physicsForce = 10;
    float explosionRadius = 5;

  protected:
    void Awake() override;

  private:
    void Explode();
};
