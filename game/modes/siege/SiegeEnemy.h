#pragma once
// The siege's tag on every enemy template: its hit points, what its kill is worth, and its death told
// to the wave's spawner.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/combat/HealthController.h"
#include "game/player/wand/WandMe.h"

class SiegeEnemy : public engine::Behaviour {
    ENGINE_CLASS(SiegeEnemy, engine::Behaviour)

  public:
    engine::Event<> OnDeathEvent;
    engine::Event<SiegeEnemy*> OnInstanceDeathEvent;

    // Content (the first two fall back to the components on this object).
    engine::Ref<HealthController> healthController;
    float experienceDropOnDeath = 0;
    engine::Ref<WandMe> wandMe;
    bool disableWandMeDetection = false;

    HealthController* GetHealthController() const { return healthController.get(); }
    float GetExperienceDropOnDeath() const { return experienceDropOnDeath; }

  protected:
    void Awake() override;
    void Start() override;

  private:
    void HandleDeath();
};
