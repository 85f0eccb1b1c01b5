/*
 * Hands its action list to the shared PlayAll from Start, with itself and the field's name.
 */
#include "game/modes/missions/DoActionOnStart.h"

namespace MyMissions {

ENGINE_REGISTER(DoActionOnStart, "MyMissions.DoActionOnStart") {
    r.Field("_actions", &DoActionOnStart::_actions);
}

void DoActionOnStart::Start() {
    MyAction::PlayAll(_actions, *this, "_actions");
}

}  // namespace MyMissions
