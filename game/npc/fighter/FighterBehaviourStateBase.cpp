/*
 * Gives the fighter's states cached access to their behaviour, and measures reach with that
 * behaviour's movement and attack distance.
 */
#include "game/npc/fighter/FighterBehaviourStateBase.h"

namespace MyNpc {

MyNpc::FighterBehaviour* FighterBehaviourStateBase::Behaviour() {
    // A search that finds nothing is not remembered; the next call looks again.
    if (!_behaviour) _behaviour = gameObject()->GetComponent<MyNpc::FighterBehaviour>();
    return _behaviour.operator->();
}

bool FighterBehaviourStateBase::IsReached(CombatTarget* target) {
    MyNpc::FighterBehaviour* behaviour = Behaviour();
    return behaviour->Movement()->IsTargetReached(target, behaviour->Attack()->AttackDistance());
}

}  // namespace MyNpc

ENGINE_REGISTER(MyNpc::FighterBehaviourStateBase, "MyNpc.FighterBehaviourStateBase") {}
