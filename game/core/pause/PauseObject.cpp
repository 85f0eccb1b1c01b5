/*
 * Keeps the object registered with the pause container while it is enabled, and forwards its own
 * on/off state to the listed components. If no container exists on enable, a routine waits for
 * one, and _registerRoutine holds that wait so that disabling can cancel it.
 */
#include "game/core/pause/PauseObject.h"

#include "engine/log/Debug.h"
#include "game/core/pause/PauseObjectsContainer.h"

ENGINE_REGISTER(PauseObject, "PauseObject") {
    r.Field("pauseComponents", &PauseObject::pauseComponents);
    r.Field("overrideDefaultOnStartState", &PauseObject::overrideDefaultOnStartState);
    r.Field("overridenIsPausedOnStart", &PauseObject::overridenIsPausedOnStart);
}

void PauseObject::OnEnable() {
    if (PauseObjectsContainer* container = PauseObjectsContainer::Instance.get())
        container->AddPauseObject(this);
    else
        _registerRoutine = StartRoutine(RegisterWhenContainerExists());
}

void PauseObject::OnDisable() {
    // Without this, an object disabled while still waiting would be registered once a container
    // appears.
    StopRoutine(_registerRoutine);
    _registerRoutine = {};
    if (PauseObjectsContainer* container = PauseObjectsContainer::Instance.get())
        container->RemovePauseObject(this);
}

void PauseObject::OnStateChanged(bool isEnabledNewState) {
    for (size_t i = 0; i < pauseComponents.size(); ++i)
        if (AToggleable* component = pauseComponents[i].get()) component->SetEnabled(isEnabledNewState, this);
}

engine::Routine PauseObject::RegisterWhenContainerExists() {
    while (!PauseObjectsContainer::Instance) {
        co_await engine::NextFrame;
        engine::Debug::LogWarning("PauseObjectsContainer was not initialized yet!");
    }
    // Cleared first because the next call runs listeners: if one disables this object, OnDisable
    // no longer holds a handle to the routine that is running here.
    _registerRoutine = {};
    PauseObjectsContainer::Instance->AddPauseObject(this);
}
