/*
 * Casts one pause vote per object by calling SetEnabled with itself as the client. Awake
 * subscribes to the container's OnAddedObject, so a new object gets its start state while
 * AddPauseObject is still running. The bulk calls walk the container's list through ForEachListed
 * and do nothing without a container, whereas the calls for a single target don't need one.
 */
#include "game/core/pause/PauseObjectsStateController.h"

#include "engine/core/StaticReset.h"
#include "engine/log/Debug.h"

engine::Ref<PauseObjectsStateController> PauseObjectsStateController::Instance;

ENGINE_REGISTER(PauseObjectsStateController, "PauseObjectsStateController") {
    r.Field("pauseObjectsContainer", &PauseObjectsStateController::pauseObjectsContainer);
    r.Field("pauseNewPauseObjects", &PauseObjectsStateController::pauseNewPauseObjects);
    r.Handler("PauseAll", &PauseObjectsStateController::PauseAll);
    r.Handler("UnPauseAll", &PauseObjectsStateController::UnPauseAll);
    r.Handler("UnPausePaused", &PauseObjectsStateController::UnPausePaused);
    r.Handler("PauseTarget", &PauseObjectsStateController::PauseTarget);
    r.Handler("UnPauseTarget", &PauseObjectsStateController::UnPauseTarget);
}

ENGINE_ON_TEST_RESET() {
    PauseObjectsStateController::Instance.reset();
}

// Start states are given only to objects added after this subscription, so it has to run before
// they register.
void PauseObjectsStateController::Awake() {
    Instance = this;
    if (PauseObjectsContainer* container = pauseObjectsContainer.get())
        container->OnAddedObject.Add(this, &PauseObjectsStateController::HandleAddedObject);
    else
        engine::Debug::LogWarning("PauseObjectsStateController {} has no pauseObjectsContainer", DebugPath());
}

void PauseObjectsStateController::HandleAddedObject(PauseObject* pauseObject) {
    // The object's own setting wins in both directions: with pauseNewPauseObjects true, an object
    // that overrides it with false starts running.
    bool startPaused = pauseObject->GetOverrideDefaultOnStartState()
                           ? pauseObject->GetOverridenIsPausedOnStart()
                           : pauseNewPauseObjects;
    SetPausedTarget(pauseObject, startPaused);
}

void PauseObjectsStateController::PauseTarget(PauseObject* pauseObject) {
    if (pauseObject) pauseObject->SetEnabled(false, this);
}

void PauseObjectsStateController::UnPauseTarget(PauseObject* pauseObject) {
    if (pauseObject) pauseObject->SetEnabled(true, this);
}

// The flag is inverted on the way: paused means not enabled.
void PauseObjectsStateController::SetPausedTarget(PauseObject* pauseObject, bool pausedState) {
    if (pauseObject) pauseObject->SetEnabled(!pausedState, this);
}

// Each reference is resolved just before its call, so an object destroyed by an earlier step of
// the loop is skipped.
template <class F>
void PauseObjectsStateController::ForEachListed(F&& f) {
    PauseObjectsContainer* container = pauseObjectsContainer.get();
    if (!container) return;
    // Over a copy: a component that reacts to the change may unregister pause objects meanwhile.
    std::vector<engine::Ref<PauseObject>> objects = container->GetPauseObjects();
    for (const auto& ref : objects)
        if (PauseObject* p = ref.get()) f(*p);
}

void PauseObjectsStateController::PauseAll() {
    ForEachListed([this](PauseObject& p) { p.SetEnabled(false, this); });
}

void PauseObjectsStateController::UnPauseAll() {
    ForEachListed([this](PauseObject& p) { p.SetEnabled(true, this); });
}

// Unlike UnPauseAll, leaves running objects alone. An object paused only by another client is
// still called, but that client's vote keeps it off.
void PauseObjectsStateController::UnPausePaused() {
    ForEachListed([this](PauseObject& p) {
        if (p.IsDisabled()) p.SetEnabled(true, this);
    });
}

// Counts objects that other clients pause as well, as long as this controller is among them.
int PauseObjectsStateController::GetPausedByControllerCount() const {
    const PauseObjectsContainer* container = pauseObjectsContainer.get();
    return container ? container->GetPausedByCount(this) : 0;
}
