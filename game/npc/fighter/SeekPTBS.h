#pragma once
// Waiting for the nearest target of the other side to come within plain reach while the attack is ready.

#include "game/npc/fighter/PassiveTurretBehaviourStateBase.h"

namespace MyNpc {

class SeekPTBS : public PassiveTurretBehaviourStateBase {
    ENGINE_CLASS(SeekPTBS, PassiveTurretBehaviourStateBase)

  public:
    void OnStart(StateController* controller) override;

  protected:
    void Update() override;
};

}  // namespace MyNpc
