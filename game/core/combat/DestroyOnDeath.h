#pragma once
// Destroys its object a delay of game time after the hit-point pool on the same object dies.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/combat/HealthController.h"

class DestroyOnDeath : public engine::Behaviour {
    ENGINE_CLASS(DestroyOnDeath, engine::Behaviour)

  public:
    float _delay = 0;  // content, seconds

  protected:
    void Start() override;

  private:
    void OnDeath();

    engine::Ref<HealthController> _health;
};
