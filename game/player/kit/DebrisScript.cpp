/*
 * Plays one randomly picked clip on each collision, through a single source whose clip is replaced
 * each time.
 */
#include "game/player/kit/DebrisScript.h"

#include "game/core/StaticFunctions.h"

namespace Vellorin::Skelvane::Legacy {

ENGINE_REGISTER(DebrisScript, "Vellorin.Skelvane.Legacy.DebrisScript") {
    r.Field("debrisSounds", &DebrisScript::debrisSounds);
    r.Field("audioSource", &DebrisScript::audioSource);
}

void DebrisScript::OnCollisionEnter(const engine::Collision&) {
    // Checked before the pick, which needs at least one element to choose from.
    if (!audioSource || debrisSounds.empty()) return;
    engine::Ref<engine::AudioClipAsset> clip = StaticFunctions::GetRandomElement(debrisSounds);
    // A slot in the list may itself be unassigned.
    if (!clip) return;
    audioSource->SetClip(clip.get());
    audioSource->Play();
}

}  // namespace Vellorin::Skelvane::Legacy
