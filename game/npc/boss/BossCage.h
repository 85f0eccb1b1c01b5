#pragma once
// A cage that holds one boss frozen until it is broken. The cage is one voting client of the boss's
// pause switch, so breaking it releases only its own hold.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/npc/boss/Boss.h"

class BossCage : public engine::Behaviour {
    ENGINE_CLASS(BossCage, engine::Behaviour)

  public:
    engine::Event<> OnBreak;

    // Content.
    engine::Ref<Boss> boss;
    bool destroyOnBreak = false;
    bool unPauseGloballyOnBreak = false;

    Boss* GetBoss() const { return boss.get(); }

    // Lets the boss go: lifts the cage's hold, detaches the boss (keeping its world placement) and
    // announces the break.
    void BreakCage();

  protected:
    void Start() override;
};
