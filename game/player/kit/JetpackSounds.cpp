/*
 * Plays the jetpack's sounds in answer to two events of the movement component. Awake subscribes
 * the handlers; after that the events alone drive playback, and each of the three sources is
 * optional.
 */
#include "game/player/kit/JetpackSounds.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"

ENGINE_REGISTER(JetpackSounds, "JetpackSounds") {
    r.Field("movement", &JetpackSounds::movement);
    r.Field("startJetpackSource", &JetpackSounds::startJetpackSource);
    r.Field("stopJetpackSource", &JetpackSounds::stopJetpackSource);
    r.Field("flyingJetpackSource", &JetpackSounds::flyingJetpackSource);
}

void JetpackSounds::Awake() {
    // Without a movement component there is nothing to subscribe to, so the error is logged and
    // the object stays silent.
    if (!movement) {
        engine::Debug::LogError("JetpackSounds '{}': no movement to listen to", gameObject()->name());
        return;
    }
    movement->OnStartedUsingJetpack.AddListener(this, &JetpackSounds::HandleStarted);
    movement->OnStoppedUsingJetpack.AddListener(this, &JetpackSounds::HandleStopped);
}

void JetpackSounds::HandleStarted() {
    if (startJetpackSource) startJetpackSource->Play();
    // Plays together with the start sound and is the one HandleStopped has to cut off.
    if (flyingJetpackSource) flyingJetpackSource->Play();
}

void JetpackSounds::HandleStopped() {
    if (flyingJetpackSource) flyingJetpackSource->Stop();
    if (stopJetpackSource) stopJetpackSource->Play();
}
