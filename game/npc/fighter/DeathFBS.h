#pragma once
// Dead: the attack stops, the view dies and the fighter stands where it fell.

#include "game/npc/fighter/FighterBehaviourStateBase.h"

namespace MyNpc {

class DeathFBS : public FighterBehaviourStateBase {
    ENGINE_CLASS(DeathFBS, FighterBehaviourStateBase)

  public:
    void OnStart(StateController* controller) override;
};

}  // namespace MyNpc
