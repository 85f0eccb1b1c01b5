#pragma once
// The guard: standing within reach of the target, turning to face it, and striking as soon as the attack
// is ready; a target out of reach is chased, none at all sends the fighter back to idle.

#include "game/npc/fighter/FighterBehaviourStateBase.h"

namespace MyNpc {

class CombatIdleFBS : public FighterBehaviourStateBase {
    ENGINE_CLASS(CombatIdleFBS, FighterBehaviourStateBase)

  public:
    void OnStart(StateController* controller) override;

  protected:
    void Update() override;
};

}  // namespace MyNpc
