#pragma once
// Dead: the attack stops, the view dies and the NPC stands where it fell.

#include "game/npc/attack/CombatBehaviourStateBase.h"

namespace MyNpc {

class DeathCBS : public CombatBehaviourStateBase {
    ENGINE_CLASS(DeathCBS, CombatBehaviourStateBase)

  public:
    void OnStart(StateController* controller) override;
};

}  // namespace MyNpc
