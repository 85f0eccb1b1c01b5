#pragma once
// Where hits land: weapons, projectiles, attacks and damage triggers find this on what they hit and call
// TakeDamage. It is a toggle: while any client has switched it off (a pause object freezing its owner) hits
// are swallowed and reported through OnDamageWhileDisabled. Before its first frame it reads off too.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/combat/HealthController.h"
#include "game/core/state/AToggleableEnabled.h"

class DamageHandler : public AToggleableEnabled {
    ENGINE_CLASS(DamageHandler, AToggleableEnabled)

  public:
    // Content: the pool to damage when it is not on this object.
    engine::Ref<HealthController> _customHealthController;

    // Raised for each hit that arrives while the handler is off.
    engine::Event<> OnDamageWhileDisabled;

    void TakeDamage(float damage);
    // True while the pool is alive; false (with an error) when there is no pool.
    bool IsActive();
    // Takes effect only until the pool has been resolved (on first use).
    void SetCustomHealthController(HealthController* health) { _customHealthController = health; }

    // The pool hits go to: the cached one, else the custom one, else the one on this object.
    HealthController* GetHealthController();

  private:
    engine::Ref<HealthController> _health;
};
