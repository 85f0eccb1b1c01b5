#pragma once
// One blow; the fighter goes back into guard when the attack ends.

#include "game/npc/fighter/FighterBehaviourStateBase.h"

namespace MyNpc {

class AttackFBS : public FighterBehaviourStateBase {
    ENGINE_CLASS(AttackFBS, FighterBehaviourStateBase)

  public:
    void OnStart(StateController* controller) override;
    void OnEnd() override;

  private:
    void OnAttackEnd();
};

}  // namespace MyNpc
