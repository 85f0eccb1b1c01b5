/*
 * Ties the watched controller's DeathEvent to Activate once, in Init, so the base class decides
 * whether a repeated death raises ActivationEvent again.
 */
#include "game/modes/missions/HealthControllerDeathTrigger.h"

namespace MyMissions {

ENGINE_REGISTER(HealthControllerDeathTrigger, "MyMissions.HealthControllerDeathTrigger") {
    r.Field("_healthController", &HealthControllerDeathTrigger::_healthController);
}

void HealthControllerDeathTrigger::Init() {
    if (HealthController* health = Watched(_healthController, "_healthController"))
        health->DeathEvent.Subscribe(this, [this] { Activate(); });
}

}  // namespace MyMissions
