/*
 * Subscribes to the grab target's GrabEvent in Start and turns each change into a stop or a
 * restart of one delayed routine. The handle of that routine is the only state: set by a start,
 * cleared by a stop and by the routine itself before it destroys the object. The two timer methods
 * are also registered as handlers, so a countdown can run without any grab.
 */
#include "game/player/wand/TimeDestroyer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/log/Debug.h"

ENGINE_REGISTER(TimeDestroyer, "TimeDestroyer") {
    r.Field("timeToDestroy", &TimeDestroyer::timeToDestroy);
    r.Field("wandMe", &TimeDestroyer::wandMe);
    r.Handler("StartDestroyTimer", &TimeDestroyer::StartDestroyTimer);
    r.Handler("StopDestroyTimer", &TimeDestroyer::StopDestroyTimer);
}

void TimeDestroyer::Start() {
    if (!wandMe) {
        engine::Debug::LogError("TimeDestroyer {}: no wandMe assigned; the prop never disappears",
                                DebugPath());
        return;
    }
    wandMe->GrabEvent.Subscribe(this, [this](bool grabbed) { OnGrab(grabbed); });
}

void TimeDestroyer::OnGrab(bool grabbed) {
    if (grabbed)
        StopDestroyTimer();
    else
        StartDestroyTimer();
}

void TimeDestroyer::StartDestroyTimer() {
    // Only one countdown at a time: one left running could no longer be stopped by a grab.
    StopDestroyTimer();
    _destroyRoutine = StartRoutine(DestroyAfterDelay());
}

void TimeDestroyer::StopDestroyTimer() {
    if (_destroyRoutine) StopRoutine(_destroyRoutine);
    _destroyRoutine = {};
}

engine::Routine TimeDestroyer::DestroyAfterDelay() {
    co_await engine::WaitForSeconds{timeToDestroy};
    // The wait is over, so the handle is dropped first: a later stop then finds nothing to stop.
    _destroyRoutine = {};
    engine::Destroy(gameObject());
}
