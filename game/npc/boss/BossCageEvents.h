#pragma once
// Relays a cage's break to a designer-bound event list (effects, sounds, level scripting).

#include "engine/core/Behaviour.h"
#include "engine/core/EventList.h"
#include "engine/core/Ref.h"
#include "game/npc/boss/BossCage.h"

class BossCageEvents : public engine::Behaviour {
    ENGINE_CLASS(BossCageEvents, engine::Behaviour)

  public:
    // Content.
    engine::Ref<BossCage> bossCage;
    engine::EventList<> onBreak;

  protected:
    void Awake() override;
};
