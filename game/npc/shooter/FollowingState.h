#pragma once
// The shooter walks towards its target's aim point until it is within shooting distance.

#include "engine/core/Ref.h"
#include "game/core/combat/CombatTarget.h"
#include "game/core/state/State.h"

namespace Scripts::NPC::Shooter {

class ShooterContext;

class FollowingState : public State<ShooterContext> {
  public:
    FollowingState(ShooterContext* context, CombatTarget* combatTarget)
        : State(context), _combatTarget(combatTarget) {}
    void OnTick() override;

  private:
    const engine::Ref<CombatTarget> _combatTarget;
};

}  // namespace Scripts::NPC::Shooter
