#pragma once
// The visual burst of a rocket going off: a particle effect created where the rocket is.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/npc/rocket/RocketBehaviour.h"

class RocketTriggerParticles : public engine::Behaviour {
    ENGINE_CLASS(RocketTriggerParticles, engine::Behaviour)

  public:
    // Content.
    engine::Ref<RocketBehaviour> rocketBehaviour;
    engine::Ref<engine::ParticleSystem> particles;

  protected:
    void Awake() override;

  private:
    void Play();
};
