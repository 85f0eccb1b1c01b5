/*
 * Finds the turret behaviour on the state's own object at the first request and keeps the
 * reference for later calls.
 */
#include "game/npc/fighter/PassiveTurretBehaviourStateBase.h"

namespace MyNpc {

MyNpc::PassiveTurretBehaviour* PassiveTurretBehaviourStateBase::Behaviour() {
    if (!_behaviour) _behaviour = gameObject()->GetComponent<MyNpc::PassiveTurretBehaviour>();
    return _behaviour.operator->();
}

}  // namespace MyNpc

ENGINE_REGISTER(MyNpc::PassiveTurretBehaviourStateBase, "MyNpc.PassiveTurretBehaviourStateBase") {}
