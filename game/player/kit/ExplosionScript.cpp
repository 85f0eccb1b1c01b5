/*
 * Starts two independent timers, one that removes the object and one that ends the light flash,
 * then plays a randomly chosen sound.
 */
#include "game/player/kit/ExplosionScript.h"

#include "engine/core/Instantiate.h"
#include "game/player/kit/UtilitiesArrays.h"

namespace Vellorin::Skelvane::Legacy {

void ExplosionScript::Start() {
    // Both routines start ahead of the early return below, so an explosion without a clip or
    // source still flashes and is still removed.
    StartRoutine(DestroyTimer());
    StartRoutine(LightFlash());
    engine::AudioClipAsset* clip = UtilitiesArrays::GetRandom(explosionSounds).get();
    if (!clip || !audioSource) return;
    audioSource->SetClip(clip);
    audioSource->Play();
}

engine::Routine ExplosionScript::DestroyTimer() {
    co_await engine::WaitForSeconds{despawnTime};
    engine::Destroy(gameObject());
}

engine::Routine ExplosionScript::LightFlash() {
    if (!lightFlash) co_return;
    lightFlash->SetEnabled(true);
    // The default of 0.02 seconds is little more than one frame at 60 frames per second.
    co_await engine::WaitForSeconds{lightDuration};
    // Tested again because the light may have been destroyed during the wait.
    if (lightFlash) lightFlash->SetEnabled(false);
}

}  // namespace Vellorin::Skelvane::Legacy

ENGINE_REGISTER(Vellorin::Skelvane::Legacy::ExplosionScript, "Vellorin.Skelvane.Legacy.ExplosionScript") {
    using Vellorin::Skelvane::Legacy::ExplosionScript;
    r.Field("despawnTime", &ExplosionScript::despawnTime);
    r.Field("lightDuration", &ExplosionScript::lightDuration);
    r.Field("lightFlash", &ExplosionScript::lightFlash);
    r.Field("explosionSounds", &ExplosionScript::explosionSounds);
    r.Field("audioSource", &ExplosionScript::audioSource);
}
