#pragma once
// Invokes designer-bound event lists: one when played, the other when stopped.

#include "engine/core/EventList.h"
#include "game/modes/missions/MyAction.h"

namespace MyMissions {

class EventsAction : public MyAction {
    ENGINE_CLASS(EventsAction, MyAction)

  public:
    // Content.
    engine::EventList<> onPlayEvent;
    engine::EventList<> onStopEvent;

    void Play() override;
    void Stop() override;
};

}  // namespace MyMissions
