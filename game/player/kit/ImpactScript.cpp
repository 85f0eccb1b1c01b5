/*
 * Starts the despawn countdown, then plays one randomly picked impact sound through the audio
 * source.
 */
#include "game/player/kit/ImpactScript.h"

#include "engine/core/Instantiate.h"
#include "game/player/kit/UtilitiesArrays.h"

namespace Vellorin::Skelvane::Legacy {

void ImpactScript::Start() {
    // Started before the early return below, so an effect with no clip or no audio source still
    // removes itself.
    StartRoutine(DestroyTimer());
    engine::AudioClipAsset* clip = UtilitiesArrays::GetRandom(impactSounds).get();
    if (!clip || !audioSource) return;
    audioSource->SetClip(clip);
    audioSource->Play();
}

engine::Routine ImpactScript::DestroyTimer() {
    co_await engine::WaitForSeconds{despawnTimer};
    // Destroys the whole object, not just this component.
    engine::Destroy(gameObject());
}

}  // namespace Vellorin::Skelvane::Legacy

ENGINE_REGISTER(Vellorin::Skelvane::Legacy::ImpactScript, "Vellorin.Skelvane.Legacy.ImpactScript") {
    using Vellorin::Skelvane::Legacy::ImpactScript;
    r.Field("despawnTimer", &ImpactScript::despawnTimer);
    r.Field("impactSounds", &ImpactScript::impactSounds);
    r.Field("audioSource", &ImpactScript::audioSource);
}
