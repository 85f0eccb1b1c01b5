#pragma once
// Passes a hit-point pool's death and changes on to designer-bound event lists (the values are dropped).

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/EventList.h"
#include "engine/core/Ref.h"
#include "game/core/combat/HealthController.h"

class HealthControllerEvents : public engine::Behaviour {
    ENGINE_CLASS(HealthControllerEvents, engine::Behaviour)

  public:
    // Content.
    engine::Ref<HealthController> healthController;
    engine::EventList<> OnDeath;
    engine::EventList<> OnHealthChanged;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void RaiseDeath() { OnDeath.Invoke(); }
    void RaiseHealthChanged(float, float) { OnHealthChanged.Invoke(); }
};
