#pragma once
// Fires when one kit NPC dies.

#include "engine/core/Ref.h"
#include "game/modes/missions/MyTrigger.h"
#include "game/npc/attack/CombatBehaviour.h"

namespace MyMissions {

class CombatBehaviourDeathTrigger : public MyTrigger {
    ENGINE_CLASS(CombatBehaviourDeathTrigger, MyTrigger)

  public:
    engine::Ref<MyNpc::CombatBehaviour> _combatBehaviour;  // content

  protected:
    void Init() override;
};

}  // namespace MyMissions
