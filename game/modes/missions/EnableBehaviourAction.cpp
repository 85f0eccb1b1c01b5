/*
 * Switches one behaviour on or off; Stop writes the opposite of what Play wrote, not the state the
 * behaviour had before.
 */
#include "game/modes/missions/EnableBehaviourAction.h"

namespace MyMissions {

ENGINE_REGISTER(EnableBehaviourAction, "MyMissions.EnableBehaviourAction") {
    r.Field("_disable", &EnableBehaviourAction::_disable);
    r.Field("_behaviour", &EnableBehaviourAction::_behaviour);
}

void EnableBehaviourAction::Play() {
    _behaviour->SetEnabled(!_disable);
}

void EnableBehaviourAction::Stop() {
    if (IgnoreStop) return;
    _behaviour->SetEnabled(_disable);
}

}  // namespace MyMissions
