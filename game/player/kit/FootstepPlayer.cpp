/*
 * Drives one looping source from the movement state. Each frame decides between playing and
 * pausing, and the animator's running flag selects the clip.
 */
#include "game/player/kit/FootstepPlayer.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClipAsset.h"
#include "engine/audio/AudioSource.h"
#include "game/player/kit/AHashes.h"
#include "game/player/kit/Log.h"
#include "game/player/kit/MovementBehaviour.h"

namespace Vellorin::Skelvane {

void FootstepPlayer::Awake() {
    // A missing source is passed over here; Update is what reports it.
    if (engine::AudioSource* source = audioSource.get()) {
        source->SetClip(audioClipWalking.get());
        source->SetLoop(true);
    }
}

void FootstepPlayer::Update() {
    engine::Animator* animator = characterAnimator.get();
    MovementBehaviour* movement = movementBehaviour.get();
    engine::AudioSource* source = audioSource.get();
    // All three references are needed, and the error is logged again on every frame that one is
    // missing.
    if (!animator || !movement || !source) {
        Log::ReferenceError(this, gameObject());
        return;
    }

    // The speed is left squared, so the threshold must be squared too: 1 means a speed of 1, while
    // a limit of 2 would be entered as 4.
    if (movement->IsGrounded() && movement->GetVelocity().sqrMagnitude() > minVelocityMagnitude) {
        engine::AudioClipAsset* clip =
            animator->GetBool(AHashes::Running) ? audioClipRunning.get() : audioClipWalking.get();
        // Changing the clip restarts the source, so only a real change is written.
        if (source->clip() != clip) source->SetClip(clip);
        // Called only when the source is silent, so a loop already running is not restarted each
        // frame.
        if (!source->isPlaying()) source->Play();
    } else if (source->isPlaying()) {
        // Pausing keeps the playback position, so the steps resume where they broke off.
        source->Pause();
    }
}

}  // namespace Vellorin::Skelvane

ENGINE_REGISTER(Vellorin::Skelvane::FootstepPlayer, "Vellorin.Skelvane.FootstepPlayer") {
    using C = Vellorin::Skelvane::FootstepPlayer;
    r.Field("movementBehaviour", &C::movementBehaviour);
    r.Field("characterAnimator", &C::characterAnimator);
    r.Field("audioSource", &C::audioSource);
    r.Field("minVelocityMagnitude", &C::minVelocityMagnitude);
    r.Field("audioClipWalking", &C::audioClipWalking);
    r.Field("audioClipRunning", &C::audioClipRunning);
}
