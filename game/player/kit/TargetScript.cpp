/*
 * Runs the target's hit cycle: Update notices the hit flag, plays the down clip and starts a
 * routine that waits, plays the up clip and clears both flags. While routineStarted is set, Update
 * starts no second routine.
 */
#include "game/player/kit/TargetScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace Vellorin::Skelvane::Legacy {

ENGINE_REGISTER(TargetScript, "Vellorin.Skelvane.Legacy.TargetScript") {
    r.Field("isHit", &TargetScript::isHit);
    r.Field("minTime", &TargetScript::minTime);
    r.Field("maxTime", &TargetScript::maxTime);
    r.Field("upSound", &TargetScript::upSound);
    r.Field("downSound", &TargetScript::downSound);
    r.Field("targetUp", &TargetScript::targetUp);
    r.Field("targetDown", &TargetScript::targetDown);
    r.Field("audioSource", &TargetScript::audioSource);
}

void TargetScript::Update() {
    // Drawn before the hit check, so a delay from the range is ready when a routine starts.
    randomTime = engine::Random::Range(minTime, maxTime);
    if (!isHit || routineStarted) return;
    PlayClip(targetDown, downSound);
    routineStarted = true;
    StartRoutine(DelayTimer());
}

engine::Routine TargetScript::DelayTimer() {
    co_await engine::WaitForSeconds{randomTime};
    PlayClip(targetUp, upSound);
    // Cleared only after the wait, so a further hit while the target is down is dropped along with
    // the first.
    isHit = false;
    routineStarted = false;
}

void TargetScript::PlayClip(const engine::Ref<engine::AnimationClipAsset>& clip,
                            const engine::Ref<engine::AudioClipAsset>& sound) {
    if (clip) {
        if (auto* animation = GetComponent<engine::Animation>()) animation->Play(clip->clipName());
    }
    if (audioSource && sound) {
        audioSource->SetClip(sound.get());
        audioSource->Play();
    }
}

}  // namespace Vellorin::Skelvane::Legacy
