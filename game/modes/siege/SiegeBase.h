#pragma once
// The base the player defends in the siege: its hit points, and the word that it has been destroyed.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/combat/HealthController.h"

class SiegeBase : public engine::Behaviour {
    ENGINE_CLASS(SiegeBase, engine::Behaviour)

  public:
    static engine::Ref<SiegeBase> Instance;

    engine::Event<> OnDestroyedEvent;

    // Content (falls back to the health controller on this object).
    engine::Ref<HealthController> healthController;

    HealthController* GetHealthController() const { return healthController.get(); }

  protected:
    void Awake() override;

  private:
    void HandleDeath();
};
