#pragma once
// Demo atmosphere: plays this object's particle system after `initialDelay`, then every
// `waitBetweenPlaying` seconds.

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace Vellorin::Skelvane::Legacy {

class PlayParticles : public engine::Behaviour {
    ENGINE_CLASS(PlayParticles, engine::Behaviour)

  public:
    // Content.
    float initialDelay = 0;
    float waitBetweenPlaying = 1;

  protected:
    void Start() override;

  private:
    engine::Routine Loop();
};

}  // namespace Vellorin::Skelvane::Legacy
