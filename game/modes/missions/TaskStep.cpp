#include "game/modes/missions/TaskStep.h"

namespace MyMissions {

ENGINE_REGISTER(TaskStep, "MyMissions.TaskStep") {
    r.Field("_completeTrigger", &TaskStep::_completeTrigger);
    r.Field("OnPlay", &TaskStep::OnPlay);
    r.Field("OnComplete", &TaskStep::OnComplete);
}

void TaskStep::Play() {
    Step::Play();
    // A missing trigger throws here (logged with this step's path): the step cannot complete without it.
    _completeTrigger->ActivationEvent.Add(this, &TaskStep::Complete);
    // A trigger whose condition already holds may complete the step inside this call.
    _completeTrigger->Enable(true);
    OnPlay.Invoke();
}

void TaskStep::Complete() {
    Step::Complete();
    if (MyTrigger* trigger = _completeTrigger.get()) {
        trigger->ActivationEvent.Remove(this, &TaskStep::Complete);
        trigger->Enable(false);
    }
    OnComplete.Invoke();
}

}  // namespace MyMissions
