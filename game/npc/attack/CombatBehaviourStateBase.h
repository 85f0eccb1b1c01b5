#pragma once
// What the combat behaviour's states share: the behaviour on the same object and its companions.

#include "engine/core/Ref.h"
#include "game/core/state/StateBase.h"
#include "game/core/state/StateController.h"
#include "game/npc/attack/CombatBehaviour.h"

namespace MyNpc {

class CombatBehaviourStateBase : public StateBase {
    ENGINE_CLASS(CombatBehaviourStateBase, StateBase)

  protected:
    MyNpc::CombatBehaviour* Behaviour();
    // False once another state has taken over (this one lingers until the end of the frame).
    bool IsCurrent() const { return _controller && _controller->currentState() == this; }

  private:
    engine::Ref<MyNpc::CombatBehaviour> _behaviour;
};

}  // namespace MyNpc
