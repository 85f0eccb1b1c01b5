/*
 * Starts a single wait at initialisation and activates the trigger when it ends; a delay of 2.5
 * fires 2.5 s later.
 */
#include "game/modes/missions/DelayedTrigger.h"

namespace MyMissions {

ENGINE_REGISTER(DelayedTrigger, "MyMissions.DelayedTrigger") {
    r.Field("delay", &DelayedTrigger::delay);
}

void DelayedTrigger::Init() {
    StartRoutine(ActivateLater());
}

engine::Routine DelayedTrigger::ActivateLater() {
    co_await engine::WaitForSeconds{delay};
    Activate();
}

}  // namespace MyMissions
