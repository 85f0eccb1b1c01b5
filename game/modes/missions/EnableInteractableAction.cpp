/*
 * Writes the target's interactable flag directly; with _disable true, Play writes false and Stop
 * writes true, whatever the flag held before.
 */
#include "game/modes/missions/EnableInteractableAction.h"

namespace MyMissions {

ENGINE_REGISTER(EnableInteractableAction, "MyMissions.EnableInteractableAction") {
    r.Field("_disable", &EnableInteractableAction::_disable);
    r.Field("_target", &EnableInteractableAction::_target);
}

void EnableInteractableAction::Play() {
    _target->interactable = !_disable;
}

void EnableInteractableAction::Stop() {
    if (IgnoreStop) return;
    _target->interactable = _disable;
}

}  // namespace MyMissions
