/*
 * Drives a level script as a chain: Play starts step 0, each step's EndEvent leads through
 * OnStepEnded to the next StartStep, and running past the last one leads to Complete. At most one
 * step is listened to at a time.
 */
#include "game/modes/missions/Mission.h"

#include "engine/log/Debug.h"

namespace MyMissions {

ENGINE_REGISTER(Mission, "MyMissions.Mission") {
    r.Field("_startActions", &Mission::_startActions);
    r.Field("_steps", &Mission::_steps);
    r.Field("_endActions", &Mission::_endActions);
    r.Field("StartEvent", &Mission::StartEvent);
    r.Field("EndEvent", &Mission::EndEvent);
    r.Handler("Play", &Mission::Play);
}

void Mission::Play() {
    // A restart must not leave the step of the earlier run driving this one.
    if (Step* running = _activeStep.get()) running->EndEvent.RemoveListener(this, &Mission::OnStepEnded);
    _activeStep.reset();
    StartEvent.Invoke();
    _stepIndex = 0;
    MyAction::PlayAll(_startActions, *this, "_startActions");
    if (_steps.empty())
        engine::Debug::LogWarning("{}: the mission has no steps and completes at once", DebugPath());
    StartStep(0);
}

void Mission::StartStep(int index) {
    _stepIndex = index;
    // With three entries and the second one empty, StartStep(1) logs index 1 and starts the step
    // at index 2.
    while (_stepIndex < int(_steps.size()) && !_steps[size_t(_stepIndex)]) {
        engine::Debug::LogError("{}: _steps[{}] is missing; skipped", DebugPath(), _stepIndex);
        ++_stepIndex;
    }
    if (_stepIndex >= int(_steps.size())) {
        _activeStep.reset();
        Complete();
        return;
    }
    _activeStep = _steps[size_t(_stepIndex)];
    // Added before Play, so a step that ends inside its own Play still moves the mission on.
    _activeStep->EndEvent.AddListener(this, &Mission::OnStepEnded);
    _activeStep->Play();
}

void Mission::OnStepEnded() {
    // Removed before the next start, or a step listed twice would report its end twice.
    if (Step* ended = _activeStep.get()) ended->EndEvent.RemoveListener(this, &Mission::OnStepEnded);
    StartStep(_stepIndex + 1);
}

void Mission::Complete() {
    MyAction::StopAll(_startActions, *this, "_startActions");
    MyAction::PlayAll(_endActions, *this, "_endActions");
    EndEvent.Invoke();
}

}  // namespace MyMissions
