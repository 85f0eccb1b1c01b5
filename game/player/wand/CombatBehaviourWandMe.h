#pragma once
// A kit combat NPC as a grab target: it gives the NPC its numbers when created, switches the NPC's behaviour
// off for the grab (voting as its client) and on again after the landing.

#include "engine/core/Ref.h"
#include "game/npc/attack/CombatBehaviour.h"
#include "game/npc/attack/CombatNpcInfo.h"
#include "game/player/wand/NpcWandMe.h"

class CombatBehaviourWandMe : public NpcWandMe {
    ENGINE_CLASS(CombatBehaviourWandMe, NpcWandMe)

  public:
    // Content.
    engine::Ref<MyNpc::CombatNpcInfo> _info;

  protected:
    void StopNpc() override;
    void RestartNpc() override;
    void Awake() override;

  private:
    engine::Ref<MyNpc::CombatBehaviour> _npc;
};
