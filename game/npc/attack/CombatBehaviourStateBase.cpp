/*
 * Finds the combat behaviour on the state's own object at the first call and keeps it for later
 * ones.
 */
#include "game/npc/attack/CombatBehaviourStateBase.h"

namespace MyNpc {

MyNpc::CombatBehaviour* CombatBehaviourStateBase::Behaviour() {
    if (!_behaviour) _behaviour = gameObject()->GetComponent<MyNpc::CombatBehaviour>();
    return _behaviour.operator->();
}

}  // namespace MyNpc

ENGINE_REGISTER(MyNpc::CombatBehaviourStateBase, "MyNpc.CombatBehaviourStateBase") {}
