#pragma once
// What the turret's states share: the turret behaviour on the same object.

#include "engine/core/Ref.h"
#include "game/core/state/StateBase.h"
#include "game/core/state/StateController.h"
#include "game/npc/fighter/PassiveTurretBehaviour.h"

namespace MyNpc {

class PassiveTurretBehaviourStateBase : public StateBase {
    ENGINE_CLASS(PassiveTurretBehaviourStateBase, StateBase)

  protected:
    MyNpc::PassiveTurretBehaviour* Behaviour();
    // False once another state has taken over (this one lingers until the end of the frame).
    bool IsCurrent() const { return _controller && _controller->currentState() == this; }

  private:
    engine::Ref<MyNpc::PassiveTurretBehaviour> _behaviour;
};

}  // namespace MyNpc
