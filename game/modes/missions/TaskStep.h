#pragma once
// A step that completes when its trigger fires. The trigger is switched on (its object activated, and
// initialised the first time) while the step plays, and switched off again once the step has completed.
//
// Completion runs inside the trigger's activation: the step's EndEvent lets the mission start the next
// step (or complete) before this step switches its own trigger off and raises OnComplete. Each task step
// therefore needs a trigger of its own.

#include "engine/core/EventList.h"
#include "engine/core/Ref.h"
#include "game/modes/missions/MyTrigger.h"
#include "game/modes/missions/Step.h"

namespace MyMissions {

class TaskStep : public Step {
    ENGINE_CLASS(TaskStep, Step)

  public:
    // Content.
    engine::Ref<MyTrigger> _completeTrigger;
    engine::EventList<> OnPlay;
    engine::EventList<> OnComplete;

    void Play() override;

  protected:
    void Complete() override;
};

}  // namespace MyMissions
