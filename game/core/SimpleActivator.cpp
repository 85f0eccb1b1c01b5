/*
 * Show arms the timer and activates the object, Update counts down, and Hide deactivates it and
 * runs the callback.
 */
#include "game/core/SimpleActivator.h"

#include "engine/core/Time.h"

ENGINE_REGISTER(SimpleActivator, "SimpleActivator") {
    r.Field("_hideDelay", &SimpleActivator::_hideDelay);
    r.Handler("Show", static_cast<void (SimpleActivator::*)()>(&SimpleActivator::Show));
}

void SimpleActivator::Show() {
    _timer = _hideDelay;
    if (_isActive) return;
    gameObject()->SetActive(true);
    _isActive = true;
}

void SimpleActivator::Show(std::function<void()> hideCallback) {
    _hideCallback = std::move(hideCallback);
    Show();
}

void SimpleActivator::Update() {
    // An object that is active without a Show call has no countdown and stays visible.
    if (!_isActive) return;
    _timer -= engine::Time::deltaTime();
    // With a delay of 1 and frames of 0.25 seconds, the fourth Update hides the object.
    if (_timer <= 0) Hide();
}

void SimpleActivator::Hide() {
    // Cleared before the callback, so that a Show made from it activates the object again instead
    // of returning early.
    _isActive = false;
    gameObject()->SetActive(false);
    if (_hideCallback) {
        // Through a copy: the callback may show this object again and hand over a new callback.
        std::function<void()> callback = _hideCallback;
        callback();
    }
}
