#pragma once
// Within shooting distance: the shooter stands and fires while the target's aim point is in sight, and
// walks towards it while it is not.

#include "engine/core/Ref.h"
#include "game/core/combat/CombatTarget.h"
#include "game/core/state/State.h"

namespace Scripts::NPC::Shooter {

class ShooterContext;

class ShootingState : public State<ShooterContext> {
  public:
    ShootingState(ShooterContext* context, CombatTarget* combatTarget)
        : State(context), _combatTarget(combatTarget) {}
    void OnTick() override;
    void OnFinish() override;

  private:
    const engine::Ref<CombatTarget> _combatTarget;
};

}  // namespace Scripts::NPC::Shooter
