#pragma once
// One step of a mission: plays its start actions when it starts, and when it completes stops them, plays
// its end actions and raises EndEvent, which tells the mission to go on. Steps are played by their
// Mission; concrete steps decide when they complete.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/EventList.h"
#include "engine/core/Ref.h"
#include "game/modes/missions/MyAction.h"

namespace MyMissions {

class Step : public engine::Behaviour {
    ENGINE_CLASS(Step, engine::Behaviour)

  public:
    // Content.
    std::vector<engine::Ref<MyAction>> _startActions;
    std::vector<engine::Ref<MyAction>> _endActions;
    engine::EventList<> StartEvent;
    engine::EventList<> EndEvent;

    // Start actions first, then StartEvent.
    virtual void Play();

  protected:
    Step() = default;

    // Start actions stopped, end actions played, then EndEvent.
    virtual void Complete();
};

}  // namespace MyMissions
