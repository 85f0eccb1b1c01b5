#pragma once
// Standing still until a target of the other side shows up: into guard when it is within reach, else
// after it.

#include "game/npc/fighter/FighterBehaviourStateBase.h"

namespace MyNpc {

class IdleFBS : public FighterBehaviourStateBase {
    ENGINE_CLASS(IdleFBS, FighterBehaviourStateBase)

  public:
    void OnStart(StateController* controller) override;

  protected:
    void Update() override;
};

}  // namespace MyNpc
