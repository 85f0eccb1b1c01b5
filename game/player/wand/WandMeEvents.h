#pragma once
// Passes a grab target's grab changes on to designer-bound event lists.

#include "engine/core/Behaviour.h"
#include "engine/core/EventList.h"
#include "engine/core/Ref.h"
#include "game/player/wand/WandMe.h"

class WandMeEvents : public engine::Behaviour {
    ENGINE_CLASS(WandMeEvents, engine::Behaviour)

  public:
    // Content.
    engine::Ref<WandMe> target;
    engine::EventList<> onWand;  // every grab and release
    engine::EventList<> onGrabStart;
    engine::EventList<> onGrabRelease;

  protected:
    void Awake() override;
};
