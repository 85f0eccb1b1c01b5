/*
 * Turns recorded votes into one on/off state and announces it. Subclasses change their client set
 * and call UpdateState, which stays silent until Start has run and then reports only differences.
 */
#include "game/core/state/AToggleable.h"

ENGINE_REGISTER(AToggleable, "AToggleable") {
    r.Handler("Toggle", static_cast<void (AToggleable::*)()>(&AToggleable::Toggle));
    r.Handler("Enable", static_cast<void (AToggleable::*)()>(&AToggleable::Enable));
    r.Handler("Disable", static_cast<void (AToggleable::*)()>(&AToggleable::Disable));
    r.Handler("SetEnabled", static_cast<void (AToggleable::*)(bool)>(&AToggleable::SetEnabled));
}

void AToggleable::Start() {
    // Set first, since ForceUpdateState does nothing while it is false.
    _started = true;
    FirstFrameStep();
}

void AToggleable::UpdateState() {
    // Votes before the first frame are only recorded; the first-frame step announces their result.
    if (!_started) return;
    bool old = _enabled;
    _enabled = DetermineEnabledState();
    if (_enabled == old) return;
    Announce();
}

void AToggleable::ForceUpdateState() {
    if (!_started) return;
    _enabled = DetermineEnabledState();
    Announce();
}

void AToggleable::Announce() {
    // Copied because a listener may vote during the events and change the state from inside; this
    // round still passes one value to all three calls.
    bool state = _enabled;
    OnToggled.Invoke(state);
    OnToggleableToggled.Invoke(this, state);
    OnStateChanged(state);
}
