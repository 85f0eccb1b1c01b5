/*
 * On creation, finds the combat behaviour beside it and initialises it; the info must be set,
 * since Init only logs an error without one.
 */
#include "game/npc/attack/CombatBehaviourInitiation.h"

#include "engine/core/GameObject.h"

namespace MyNpc {

void CombatBehaviourInitiation::Awake() {
    if (!_combatBehaviour) _combatBehaviour = gameObject()->GetComponent<MyNpc::CombatBehaviour>();
    _combatBehaviour->Init(_info.get());
}

}  // namespace MyNpc

ENGINE_REGISTER(MyNpc::CombatBehaviourInitiation, "MyNpc.CombatBehaviourInitiation") {
    r.Field("_info", &MyNpc::CombatBehaviourInitiation::_info);
}
