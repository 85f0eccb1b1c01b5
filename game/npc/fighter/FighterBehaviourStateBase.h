#pragma once
// What the fighter's states share: the fighter behaviour on the same object and its companions.

#include "engine/core/Ref.h"
#include "game/core/state/StateBase.h"
#include "game/core/state/StateController.h"
#include "game/npc/fighter/FighterBehaviour.h"

namespace MyNpc {

class FighterBehaviourStateBase : public StateBase {
    ENGINE_CLASS(FighterBehaviourStateBase, StateBase)

  protected:
    MyNpc::FighterBehaviour* Behaviour();
    // False once another state has taken over (this one lingers until the end of the frame).
    bool IsCurrent() const { return _controller && _controller->currentState() == this; }
    // Whether the target is within the attack's reach, its body radius added.
    bool IsReached(CombatTarget* target);

  private:
    engine::Ref<MyNpc::FighterBehaviour> _behaviour;
};

}  // namespace MyNpc
