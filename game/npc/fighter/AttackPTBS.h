#pragma once
// One attack: the turret turns to follow its target until the attack ends or the target is no longer
// there to hit (dead, invulnerable or gone), then seeks again.

#include "engine/core/Ref.h"
#include "game/npc/fighter/PassiveTurretBehaviourStateBase.h"

class CombatTarget;

namespace MyNpc {

class AttackPTBS : public PassiveTurretBehaviourStateBase {
    ENGINE_CLASS(AttackPTBS, PassiveTurretBehaviourStateBase)

  public:
    // Turning speed, degrees per second of game time.
    static constexpr float TurnSpeed = 180;

    void OnStart(StateController* controller) override;
    void OnEnd() override;

  protected:
    void Update() override;

  private:
    void OnAttackEnd();

    engine::Ref<CombatTarget> _target;
};

}  // namespace MyNpc
