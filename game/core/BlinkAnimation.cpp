/*
 * Toggles a list of objects from one endless routine that alternates a shown and a hidden wait.
 * Play and Stop own that routine through its handle, and both phases go through SetTargetsActive.
 */
#include "game/core/BlinkAnimation.h"

#include "game/core/MyUtility.h"

ENGINE_REGISTER(BlinkAnimation, "BlinkAnimation") {
    r.Field("_targetObjects", &BlinkAnimation::_targetObjects);
    r.Field("_blinkPeriod", &BlinkAnimation::_blinkPeriod);
    r.Field("_showDuration", &BlinkAnimation::_showDuration);
    r.Handler("Play", &BlinkAnimation::Play);
    r.Handler("Stop", &BlinkAnimation::Stop);
}

void BlinkAnimation::Play() {
    // Without this, a second Play would leave two routines toggling the same objects.
    StopRoutine(_sequence);
    _sequence = StartRoutine(Blink());
}

void BlinkAnimation::Stop() {
    StopRoutine(_sequence);
    _sequence = {};
    // The routine may have been ended in its shown phase, so hide explicitly.
    SetTargetsActive(false);
}

engine::Routine BlinkAnimation::Blink() {
    while (true) {
        SetTargetsActive(true);
        co_await MyUtility::GetWait(_showDuration);
        SetTargetsActive(false);
        co_await MyUtility::GetWait(_blinkPeriod);
    }
}

void BlinkAnimation::SetTargetsActive(bool active) {
    for (const engine::Ref<engine::GameObject>& target : _targetObjects)
        if (engine::GameObject* object = target.get()) object->SetActive(active);
}
