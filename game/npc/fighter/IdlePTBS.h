#pragma once
// Dead: the turret does nothing more.

#include "game/npc/fighter/PassiveTurretBehaviourStateBase.h"

namespace MyNpc {

class IdlePTBS : public PassiveTurretBehaviourStateBase {
    ENGINE_CLASS(IdlePTBS, PassiveTurretBehaviourStateBase)

  public:
    void OnStart(StateController* controller) override;
};

}  // namespace MyNpc
