#pragma once
// The script of a story or tutorial level: start actions, then the steps one after the other, then end
// actions and EndEvent, which the level controller turns into level completion. The lists are set in the
// level's content.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/EventList.h"
#include "engine/core/Ref.h"
#include "game/modes/missions/MyAction.h"
#include "game/modes/missions/Step.h"

namespace MyMissions {

class Mission : public engine::Behaviour {
    ENGINE_CLASS(Mission, engine::Behaviour)

  public:
    // Content.
    std::vector<engine::Ref<MyAction>> _startActions;  // stopped when the mission completes
    std::vector<engine::Ref<Step>> _steps;
    std::vector<engine::Ref<MyAction>> _endActions;
    engine::EventList<> StartEvent;
    engine::EventList<> EndEvent;

    // StartEvent, the start actions, then step 0. Playing again starts over from step 0.
    void Play();

    int StepIndex() const { return _stepIndex; }
    Step* ActiveStep() const { return _activeStep.get(); }

  private:
    // Starts the step at `index`; missing entries are reported and passed over, and past the last step
    // the mission completes.
    void StartStep(int index);
    void OnStepEnded();
    void Complete();

    int _stepIndex = 0;
    engine::Ref<Step> _activeStep;
};

}  // namespace MyMissions
