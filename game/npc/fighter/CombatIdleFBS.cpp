/*
 * Holds the fighter on guard and decides each frame what comes next, the first matching case
 * winning. No target leads to IdleFBS, one out of reach to ChasingFBS, and one within reach to
 * AttackFBS once the cooldown is over; until then the fighter keeps turning to face it.
 */
#include "game/npc/fighter/CombatIdleFBS.h"

#include "engine/log/Debug.h"
#include "game/core/combat/CombatTarget.h"
#include "game/npc/attack/FighterView.h"
#include "game/npc/fighter/AttackFBS.h"
#include "game/npc/fighter/ChasingFBS.h"
#include "game/npc/fighter/IdleFBS.h"
namespace MyNpc {

void CombatIdleFBS::OnStart(StateController* controller) {
    FighterBehaviourStateBase::OnStart(controller);
    Behaviour()->Movement()->Stop();
    // The guard pose is not part of the View interface, hence the cast; with another kind of view
    // the state still runs, without the pose.
    if (auto* view = dynamic_cast<FighterView*>(Behaviour()->View()))
        view->CombatIdle();
    else
        engine::Debug::LogError("{}: a MyNpc.FighterBehaviour needs a MyNpc.FighterView for its guard pose",
                                DebugPath());
}

void CombatIdleFBS::Update() {
    if (!IsCurrent()) return;
    MyNpc::FighterBehaviour* behaviour = Behaviour();
    CombatTarget* target = behaviour->Attack()->GetNearestTarget();
    if (!target) {
        SwitchState<IdleFBS>();
    } else if (!IsReached(target)) {
        SwitchState<ChasingFBS>();
    } else if (!behaviour->Attack()->IsCooldown()) {
        SwitchState<AttackFBS>();
    } else {
        behaviour->Movement()->RotateTo(target->Position());
    }
}

}  // namespace MyNpc

ENGINE_REGISTER(MyNpc::CombatIdleFBS, "MyNpc.CombatIdleFBS") {}
