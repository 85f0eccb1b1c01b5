#pragma once
// Plays the kit's one-shot sounds, each on a new object of its own named "Audio Source -> <clip>", and
// removes those objects once they have finished when the settings ask for it. It lives on the
// "Sound Manager" object, which survives scene loads, so delayed sounds and clean-ups carry on across them.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/player/kit/IAudioManagerService.h"

namespace engine {
class AudioClipAsset;
class AudioSource;
}  // namespace engine

namespace Vellorin::Skelvane {

class AudioManagerService : public engine::Behaviour, public IAudioManagerService {
    ENGINE_CLASS(AudioManagerService, engine::Behaviour)

  public:
    void PlayOneShot(engine::AudioClipAsset* clip, const AudioSettings& settings) override;
    void PlayOneShotDelayed(engine::AudioClipAsset* clip, const AudioSettings& settings,
                            float delay) override;

  private:
    // What the delayed play carries to its routine.
    struct OneShotCoroutine {
        engine::Ref<engine::AudioClipAsset> Clip;
        AudioSettings Settings;
        float Delay = 0;
    };

    engine::Routine DestroySourceWhenFinished(engine::Ref<engine::AudioSource> source);
    engine::Routine PlayOneShotAfterDelay(OneShotCoroutine value);
};

}  // namespace Vellorin::Skelvane
