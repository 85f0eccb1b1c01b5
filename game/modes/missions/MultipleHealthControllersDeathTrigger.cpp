/*
 * Subscribes to each listed controller's death and activates once the running count reaches the
 * list size.
 */
#include "game/modes/missions/MultipleHealthControllersDeathTrigger.h"

namespace MyMissions {

ENGINE_REGISTER(MultipleHealthControllersDeathTrigger, "MyMissions.MultipleHealthControllersDeathTrigger") {
    r.Field("healthControllers", &MultipleHealthControllersDeathTrigger::healthControllers);
}

void MultipleHealthControllersDeathTrigger::Init() {
    for (size_t i = 0; i < healthControllers.size(); ++i) {
        if (HealthController* health = healthControllers[i].get())
            health->DeathEvent.Subscribe(this, [this] { OnDeath(); });
        else
            engine::Debug::LogError("{}: healthControllers[{}] is missing, so the deaths can never add up",
                                    DebugPath(), i);
    }
}

void MultipleHealthControllersDeathTrigger::OnDeath() {
    ++_recordedDeaths;
    // With three entries the third death activates; a fourth calls Activate again and is held back
    // only by IsDisposable.
    if (_recordedDeaths >= GetRequiredDeaths()) Activate();
    // Comes after Activate, so ActivationEvent listeners run before OnUpdated ones.
    InvokeOnUpdated();
}

}  // namespace MyMissions
