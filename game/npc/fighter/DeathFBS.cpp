/*
 * Shuts the fighter down once on entry, attack first and movement last; the class adds no update,
 * so nothing here leaves the state.
 */
#include "game/npc/fighter/DeathFBS.h"

#include "game/core/combat/CombatTarget.h"

namespace MyNpc {

void DeathFBS::OnStart(StateController* controller) {
    FighterBehaviourStateBase::OnStart(controller);
    MyNpc::FighterBehaviour* behaviour = Behaviour();
    behaviour->Attack()->ForceStop();
    behaviour->View()->Die();
    behaviour->Movement()->Stop();
    behaviour->Movement()->Disable();
}

}  // namespace MyNpc

ENGINE_REGISTER(MyNpc::DeathFBS, "MyNpc.DeathFBS") {}
