/*
 * Each update of the chase picks the nearest target afresh and sends the movement to its present
 * position. It falls back to idle when no target is left and moves on to the attack when reach and
 * cooldown both allow.
 */
#include "game/npc/attack/ChasingCBS.h"

#include "game/core/combat/CombatTarget.h"
#include "game/npc/attack/AttackCBS.h"
#include "game/npc/attack/IdleCBS.h"
namespace MyNpc {

void ChasingCBS::OnStart(StateController* controller) {
    CombatBehaviourStateBase::OnStart(controller);
    Behaviour()->View()->Move();
}

void ChasingCBS::OnEnd() {
    CombatBehaviourStateBase::OnEnd();
    Behaviour()->Movement()->Stop();
}

void ChasingCBS::Update() {
    if (!IsCurrent()) return;
    MyNpc::CombatBehaviour* behaviour = Behaviour();
    CombatTarget* target = behaviour->Attack()->GetNearestTarget();
    if (!target) {
        SwitchState<IdleCBS>();
        return;
    }
    _target = target;
    behaviour->Movement()->SetTarget(target->Position());
    // In reach but still cooling down, the state stays here and keeps refreshing the destination.
    if (behaviour->Movement()->IsTargetReached(target, behaviour->Attack()->AttackDistance()) &&
        !behaviour->Attack()->IsCooldown())
        SwitchState<AttackCBS>();
}

}  // namespace MyNpc

ENGINE_REGISTER(MyNpc::ChasingCBS, "MyNpc.ChasingCBS") {}
