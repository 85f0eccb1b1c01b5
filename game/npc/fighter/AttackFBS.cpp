/*
 * Strikes on entry and returns to CombatIdleFBS when the attack reports its end; the subscription
 * lasts from OnStart to OnEnd.
 */
#include "game/npc/fighter/AttackFBS.h"

#include "game/core/combat/CombatTarget.h"
#include "game/npc/fighter/CombatIdleFBS.h"
namespace MyNpc {

void AttackFBS::OnStart(StateController* controller) {
    FighterBehaviourStateBase::OnStart(controller);
    MyNpc::FighterBehaviour* behaviour = Behaviour();
    behaviour->View()->Attack();
    // Subscribed before the attack starts, because an attack can end inside AttackNearestTarget,
    // as ShooterAttack does when it finds no target.
    behaviour->Attack()->AttackEndEvent.Add(this, &AttackFBS::OnAttackEnd);
    behaviour->Attack()->AttackNearestTarget();
}

void AttackFBS::OnEnd() {
    Behaviour()->Attack()->AttackEndEvent.Remove(this, &AttackFBS::OnAttackEnd);
    FighterBehaviourStateBase::OnEnd();
}

void AttackFBS::OnAttackEnd() {
    if (IsCurrent()) SwitchState<CombatIdleFBS>();
}

}  // namespace MyNpc

ENGINE_REGISTER(MyNpc::AttackFBS, "MyNpc.AttackFBS") {}
