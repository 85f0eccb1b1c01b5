/*
 * Sets the target's active state to !_disable on Play and to _disable on Stop, unless IgnoreStop
 * keeps the played state.
 */
#include "game/modes/missions/EnableObjectAction.h"

namespace MyMissions {

ENGINE_REGISTER(EnableObjectAction, "MyMissions.EnableObjectAction") {
    r.Field("_disable", &EnableObjectAction::_disable);
    r.Field("_target", &EnableObjectAction::_target);
}

void EnableObjectAction::Play() {
    _target->SetActive(!_disable);
}

void EnableObjectAction::Stop() {
    if (IgnoreStop) return;
    _target->SetActive(_disable);
}

}  // namespace MyMissions
