#pragma once
// A bullet impact effect: plays one of its sounds when it first runs and removes itself after
// `despawnTimer` seconds.

#include <vector>

#include "engine/audio/AudioClipAsset.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Vellorin::Skelvane::Legacy {

class ImpactScript : public engine::Behaviour {
    ENGINE_CLASS(ImpactScript, engine::Behaviour)

  public:
    float despawnTimer = 10.0f;
    std::vector<engine::Ref<engine::AudioClipAsset>> impactSounds;
    engine::Ref<engine::AudioSource> audioSource;

  protected:
    void Start() override;

  private:
    engine::Routine DestroyTimer();
};

}  // namespace Vellorin::Skelvane::Legacy
