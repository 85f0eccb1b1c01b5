/*
 * Subscribes twice to the target's GrabEvent in Awake: one subscription runs onWand for both
 * values, the other picks onGrabStart or onGrabRelease by the value. Without a target it logs and
 * subscribes to nothing.
 */
#include "game/player/wand/WandMeEvents.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"

ENGINE_REGISTER(WandMeEvents, "WandMeEvents") {
    r.Field("target", &WandMeEvents::target);
    r.Field("onWand", &WandMeEvents::onWand);
    r.Field("onGrabStart", &WandMeEvents::onGrabStart);
    r.Field("onGrabRelease", &WandMeEvents::onGrabRelease);
}

void WandMeEvents::Awake() {
    // A target set in content wins; otherwise the WandMe on the same object is used.
    if (!target) target = engine::Ref<WandMe>(GetComponent<WandMe>());
    if (!target) {
        engine::Debug::Log("No WandMe target assigned!");
        return;
    }
    target->GrabEvent.Subscribe(this, [this](bool) { onWand.Invoke(); });
    target->GrabEvent.Subscribe(this, [this](bool grabbed) {
        engine::Debug::Log("GrabEvent {}", grabbed ? "True" : "False");
        if (grabbed)
            onGrabStart.Invoke();
        else
            onGrabRelease.Invoke();
    });
}
