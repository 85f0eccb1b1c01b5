#pragma once
// Gives a combat NPC placed in a level its numbers: initialises the combat behaviour on the same object
// from the info when the object is created.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/npc/attack/CombatBehaviour.h"
#include "game/npc/attack/CombatNpcInfo.h"

namespace MyNpc {

class CombatBehaviourInitiation : public engine::Behaviour {
    ENGINE_CLASS(CombatBehaviourInitiation, engine::Behaviour)

  public:
    // Content.
    engine::Ref<CombatNpcInfo> _info;

  protected:
    void Awake() override;

  private:
    engine::Ref<MyNpc::CombatBehaviour> _combatBehaviour;
};

}  // namespace MyNpc
