/*
 * Stops the fighter on entry, then asks the attack for the nearest target on each update and lets
 * reach alone choose the next state.
 */
#include "game/npc/fighter/IdleFBS.h"

#include "game/core/combat/CombatTarget.h"
#include "game/npc/fighter/ChasingFBS.h"
#include "game/npc/fighter/CombatIdleFBS.h"
namespace MyNpc {

void IdleFBS::OnStart(StateController* controller) {
    FighterBehaviourStateBase::OnStart(controller);
    Behaviour()->Movement()->Stop();
    Behaviour()->View()->Idle();
}

void IdleFBS::Update() {
    // A replaced state may still be updated this frame and must not switch again.
    if (!IsCurrent()) return;
    CombatTarget* target = Behaviour()->Attack()->GetNearestTarget();
    if (!target) return;
    if (IsReached(target))
        SwitchState<CombatIdleFBS>();
    else
        SwitchState<ChasingFBS>();
}

}  // namespace MyNpc

ENGINE_REGISTER(MyNpc::IdleFBS, "MyNpc.IdleFBS") {}
