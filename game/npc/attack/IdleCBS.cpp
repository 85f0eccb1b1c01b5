/*
 * Stops the NPC on entry, then looks for the nearest target at each update and picks the next
 * state by distance first and cooldown second.
 */
#include "game/npc/attack/IdleCBS.h"

#include "game/core/combat/CombatTarget.h"
#include "game/npc/attack/AttackCBS.h"
#include "game/npc/attack/ChasingCBS.h"
namespace MyNpc {

void IdleCBS::OnStart(StateController* controller) {
    CombatBehaviourStateBase::OnStart(controller);
    Behaviour()->Movement()->Stop();
    Behaviour()->View()->Idle();
}

void IdleCBS::Update() {
    // A replaced state lingers until the frame ends and must not switch again over its successor.
    if (!IsCurrent()) return;
    MyNpc::CombatBehaviour* behaviour = Behaviour();
    CombatTarget* target = behaviour->Attack()->GetNearestTarget();
    if (!target) return;
    // A target in reach during the cooldown matches neither branch, so the NPC waits here.
    if (!behaviour->Movement()->IsTargetReached(target, behaviour->Attack()->AttackDistance()))
        SwitchState<ChasingCBS>();
    else if (!behaviour->Attack()->IsCooldown())
        SwitchState<AttackCBS>();
}

}  // namespace MyNpc

ENGINE_REGISTER(MyNpc::IdleCBS, "MyNpc.IdleCBS") {}
