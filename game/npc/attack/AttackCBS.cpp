#include "game/npc/attack/AttackCBS.h"

#include "game/core/combat/CombatTarget.h"
#include "game/npc/attack/IdleCBS.h"
namespace MyNpc {

void AttackCBS::OnStart(StateController* controller) {
    CombatBehaviourStateBase::OnStart(controller);
    MyNpc::CombatBehaviour* behaviour = Behaviour();
    behaviour->View()->Attack();
    behaviour->Attack()->AttackEndEvent.Add(this, &AttackCBS::OnAttackEnd);
    behaviour->Attack()->AttackNearestTarget();
}

void AttackCBS::OnAttackEnd() {
    Behaviour()->Attack()->AttackEndEvent.Remove(this, &AttackCBS::OnAttackEnd);
    // A state already replaced (the behaviour was switched off) only lets go.
    if (IsCurrent()) SwitchState<IdleCBS>();
}

}  // namespace MyNpc

ENGINE_REGISTER(MyNpc::AttackCBS, "MyNpc.AttackCBS") {}
