/*
 * Plays its actions when the trigger activates while this component is enabled, by pairing a
 * subscription on enable with its removal on disable.
 */
#include "game/modes/missions/DoActionOnTrigger.h"

#include "engine/log/Debug.h"

namespace MyMissions {

ENGINE_REGISTER(DoActionOnTrigger, "MyMissions.DoActionOnTrigger") {
    r.Field("_trigger", &DoActionOnTrigger::_trigger);
    r.Field("_actions", &DoActionOnTrigger::_actions);
}

void DoActionOnTrigger::OnEnable() {
    if (MyTrigger* trigger = _trigger.get())
        trigger->ActivationEvent.Add(this, &DoActionOnTrigger::PlayActions);
    else
        engine::Debug::LogError("{}: _trigger is missing, so the actions are never played", DebugPath());
}

void DoActionOnTrigger::OnDisable() {
    // Names the same object and method as the Add in OnEnable; without this removal, activations
    // would still play the actions while the component is disabled.
    if (MyTrigger* trigger = _trigger.get())
        trigger->ActivationEvent.Remove(this, &DoActionOnTrigger::PlayActions);
}

void DoActionOnTrigger::PlayActions() {
    MyAction::PlayAll(_actions, *this, "_actions");
}

}  // namespace MyMissions
