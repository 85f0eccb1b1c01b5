/*
 * Links a damage handler to the pause controller. Awake fills in missing references and subscribes
 * to hits taken while the handler is disabled; each such hit asks the controller to unpause the
 * object.
 */
#include "game/core/pause/UnPauseOnDamage.h"

#include "engine/log/Debug.h"
#include "game/core/pause/PauseObjectsStateController.h"

ENGINE_REGISTER(UnPauseOnDamage, "UnPauseOnDamage") {
    r.Field("pauseObject", &UnPauseOnDamage::pauseObject);
    r.Field("damageHandler", &UnPauseOnDamage::damageHandler);
}

void UnPauseOnDamage::Awake() {
    if (!pauseObject) pauseObject = GetComponentInChildren<PauseObject>(true);
    if (!damageHandler) damageHandler = GetComponentInChildren<DamageHandler>(true);
    if (!pauseObject)
        engine::Debug::LogWarning("UnPauseOnDamage {} found no PauseObject to wake", DebugPath());
    if (DamageHandler* handler = damageHandler.get())
        handler->OnDamageWhileDisabled.Add(this, &UnPauseOnDamage::HandleDamageWhileDisabled);
    else
        engine::Debug::LogWarning("UnPauseOnDamage {} found no DamageHandler to listen to", DebugPath());
}

void UnPauseOnDamage::HandleDamageWhileDisabled() {
    // Looked up on every hit, not kept from Awake, so the controller may wake later than this
    // component.
    PauseObjectsStateController* controller = PauseObjectsStateController::Instance.get();
    if (!controller) {
        engine::Debug::LogWarning(
            "UnPauseOnDamage {}: no PauseObjectsStateController, so the hit wakes nothing", DebugPath());
        return;
    }
    // The vote must be withdrawn by the controller, since it is the client that cast it. An empty
    // pauseObject is ignored there.
    controller->UnPauseTarget(pauseObject.get());
}
