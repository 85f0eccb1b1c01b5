#pragma once
// Standing still: waits for a target of the other side and chases it, or attacks it once within reach and
// the attack is ready.

#include "game/npc/attack/CombatBehaviourStateBase.h"

namespace MyNpc {

class IdleCBS : public CombatBehaviourStateBase {
    ENGINE_CLASS(IdleCBS, CombatBehaviourStateBase)

  public:
    void OnStart(StateController* controller) override;

  protected:
    void Update() override;
};

}  // namespace MyNpc
