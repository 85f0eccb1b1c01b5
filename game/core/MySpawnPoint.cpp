/*
 * Holds the occupied flag, delay and callback that a spawner sets through Init and Occupy, and
 * frees the point from a routine that OnBecomeAvailable starts.
 */
#include "game/core/MySpawnPoint.h"

#include "game/core/MyUtility.h"

ENGINE_REGISTER(MySpawnPoint, "MySpawnPoint") {
    r.Handler("OnBecomeAvailable", &MySpawnPoint::OnBecomeAvailable);
}

void MySpawnPoint::Init(BecomeAvailableCallback becomeAvailableCallback, float availableDelay) {
    _becomeAvailableCallback = std::move(becomeAvailableCallback);
    _availableDelay = availableDelay;
}

void MySpawnPoint::OnBecomeAvailable() {
    StartRoutine(BecomeAvailableAfterDelay());
}

engine::Transform* MySpawnPoint::Trns() {
    if (!_trns) _trns = transform();
    return _trns.get();
}

engine::Routine MySpawnPoint::BecomeAvailableAfterDelay() {
    co_await MyUtility::GetWait(_availableDelay);
    // Cleared before the callback, which may call Occupy(true); clearing afterwards would wipe out
    // that new mark.
    _isOccupied = false;
    if (_becomeAvailableCallback) {
        // A copy keeps the running function alive if the callback calls Init and replaces the
        // stored one.
        BecomeAvailableCallback callback = _becomeAvailableCallback;
        callback(this);
    }
}
