/*
 * Shuts the NPC down on entry and has no update, so this state never starts another one itself.
 */
#include "game/npc/attack/DeathCBS.h"

#include "game/core/combat/CombatTarget.h"

namespace MyNpc {

void DeathCBS::OnStart(StateController* controller) {
    CombatBehaviourStateBase::OnStart(controller);
    MyNpc::CombatBehaviour* behaviour = Behaviour();
    behaviour->Attack()->ForceStop();
    behaviour->View()->Die();
    // Braking comes before Disable because NavigationMovement ignores Stop once its agent is off.
    behaviour->Movement()->Stop();
    behaviour->Movement()->Disable();
}

}  // namespace MyNpc

ENGINE_REGISTER(MyNpc::DeathCBS, "MyNpc.DeathCBS") {}
