#pragma once
// The service that plays one-shot sounds on objects of their own.

#include "game/player/kit/AudioSettings.h"
#include "game/player/kit/IGameService.h"

namespace engine {
class AudioClipAsset;
}

namespace Vellorin::Skelvane {

class IAudioManagerService : public IGameService {
  public:
    // Plays `clip` once at the world origin; a missing clip plays nothing.
    virtual void PlayOneShot(engine::AudioClipAsset* clip, const AudioSettings& settings) = 0;
    // The same after `delay` seconds of game time.
    virtual void PlayOneShotDelayed(engine::AudioClipAsset* clip, const AudioSettings& settings,
                                    float delay) = 0;
};

}  // namespace Vellorin::Skelvane
