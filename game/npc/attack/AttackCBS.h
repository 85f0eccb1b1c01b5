#pragma once
// One attack: the view attacks, the attack hits (or starts its burst), and the NPC goes back to idle when
// the attack ends.

#include "game/npc/attack/CombatBehaviourStateBase.h"

namespace MyNpc {

class AttackCBS : public CombatBehaviourStateBase {
    ENGINE_CLASS(AttackCBS, CombatBehaviourStateBase)

  public:
    void OnStart(StateController* controller) override;

  private:
    void OnAttackEnd();
};

}  // namespace MyNpc
