/*
 * Looks for the nearest target anew each frame, so the fighter may change its quarry on the way;
 * with none left it goes to IdleFBS.
 */
#include "game/npc/fighter/ChasingFBS.h"

#include "game/core/combat/CombatTarget.h"
#include "game/npc/fighter/CombatIdleFBS.h"
#include "game/npc/fighter/IdleFBS.h"
namespace MyNpc {

void ChasingFBS::OnStart(StateController* controller) {
    FighterBehaviourStateBase::OnStart(controller);
    Behaviour()->View()->Move();
}

void ChasingFBS::OnEnd() {
    FighterBehaviourStateBase::OnEnd();
    Behaviour()->Movement()->Stop();
}

void ChasingFBS::Update() {
    if (!IsCurrent()) return;
    CombatTarget* target = Behaviour()->Attack()->GetNearestTarget();
    if (!target) {
        SwitchState<IdleFBS>();
        return;
    }
    _target = target;
    // The destination is a plain position, so it is sent again each frame to follow a target that
    // moves.
    Behaviour()->Movement()->SetTarget(target->Position());
    if (IsReached(target)) SwitchState<CombatIdleFBS>();
}

}  // namespace MyNpc

ENGINE_REGISTER(MyNpc::ChasingFBS, "MyNpc.ChasingFBS") {}
