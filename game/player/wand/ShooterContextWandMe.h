#pragma once
// The shooter NPC as a grab target: it gives the NPC its numbers when created, pauses the NPC's brain for
// the grab (voting on the brain's behaviour toggle as its client) and resumes it after the landing.

#include "engine/core/Ref.h"
#include "game/npc/attack/CombatNpcInfo.h"
#include "game/npc/shooter/ShooterContext.h"
#include "game/player/wand/NpcWandMe.h"

class ShooterContextWandMe : public NpcWandMe {
    ENGINE_CLASS(ShooterContextWandMe, NpcWandMe)

  public:
    // Content.
    engine::Ref<MyNpc::CombatNpcInfo> _info;

  protected:
    void StopNpc() override;
    void RestartNpc() override;
    void Awake() override;

  private:
    // The brain's behaviour toggle; null, with an error, when the brain or its toggle is missing.
    AToggleable* BehaviourToggle();

    engine::Ref<Scripts::NPC::Shooter::ShooterContext> _npc;
};
