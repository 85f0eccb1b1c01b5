#pragma once
// The bang of a rocket going off: a positional sound player created where the rocket is.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/audio/AudioPlayer3D.h"
#include "game/npc/rocket/RocketBehaviour.h"

class RocketTriggerSound : public engine::Behaviour {
    ENGINE_CLASS(RocketTriggerSound, engine::Behaviour)

  public:
    // Content.
    engine::Ref<RocketBehaviour> rocketBehaviour;
    engine::Ref<AudioPlayer3D> playerPrefab;

  protected:
    void Awake() override;

  private:
    void Play();
};
