/*
 * Idles the view on entry, then checks on each update whether the turret may start its attack
 * state.
 */
#include "game/npc/fighter/SeekPTBS.h"

#include "game/core/combat/CombatTarget.h"
#include "game/npc/fighter/AttackPTBS.h"
namespace MyNpc {

void SeekPTBS::OnStart(StateController* controller) {
    PassiveTurretBehaviourStateBase::OnStart(controller);
    Behaviour()->View()->Idle();
}

void SeekPTBS::Update() {
    if (!IsCurrent()) return;
    MyNpc::Attack* attack = Behaviour()->Attack();
    CombatTarget* target = attack->GetNearestTarget();
    // The null check must come first, since the range test reads the target's transform.
    if (target && attack->IsTargetInAttackRange(target->TargetTransform()) && !attack->IsCooldown())
        SwitchState<AttackPTBS>();
}

}  // namespace MyNpc

ENGINE_REGISTER(MyNpc::SeekPTBS, "MyNpc.SeekPTBS") {}
