#include "game/player/kit/PlaySoundBehaviour.h"

#include "engine/audio/AudioClipAsset.h"
#include "game/player/kit/IAudioManagerService.h"
#include "game/player/kit/ServiceLocator.h"

namespace Vellorin::Skelvane {

ENGINE_REGISTER(PlaySoundBehaviour, "Vellorin.Skelvane.PlaySoundBehaviour") {
    r.Field("clip", &PlaySoundBehaviour::clip);
    r.Field("settings", &PlaySoundBehaviour::settings);
}

void PlaySoundBehaviour::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    // The audio service lives on an object of its own, so it is asked for on every play rather than kept.
    ServiceLocator::Current().Get<IAudioManagerService>()->PlayOneShot(clip.get(), settings);
}

}  // namespace Vellorin::Skelvane
