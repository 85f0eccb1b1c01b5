/*
 * Sets the view to idle once on entry and starts no transition itself.
 */
#include "game/npc/fighter/IdlePTBS.h"

namespace MyNpc {

void IdlePTBS::OnStart(StateController* controller) {
    PassiveTurretBehaviourStateBase::OnStart(controller);
    Behaviour()->View()->Idle();
}

}  // namespace MyNpc

ENGINE_REGISTER(MyNpc::IdlePTBS, "MyNpc.IdlePTBS") {}
