/*
 * Runs a step's action lists and events in a fixed order at its start and its completion.
 */
#include "game/modes/missions/Step.h"

namespace MyMissions {

ENGINE_REGISTER(Step, "MyMissions.Step") {
    r.Field("_startActions", &Step::_startActions);
    r.Field("_endActions", &Step::_endActions);
    r.Field("StartEvent", &Step::StartEvent);
    r.Field("EndEvent", &Step::EndEvent);
    r.Handler("Play", &Step::Play);
}

void Step::Play() {
    MyAction::PlayAll(_startActions, *this, "_startActions");
    StartEvent.Invoke();
}

void Step::Complete() {
    // Stopped before the end actions play, because a stop may restore an earlier state
    // (RotateAction turns its target back) and could undo what an end action has just set.
    MyAction::StopAll(_startActions, *this, "_startActions");
    MyAction::PlayAll(_endActions, *this, "_endActions");
    EndEvent.Invoke();
}

}  // namespace MyMissions
