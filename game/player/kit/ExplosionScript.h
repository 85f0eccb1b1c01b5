#pragma once
// An explosion effect: a short light flash, one of its sounds, and removal after `despawnTime` seconds.

#include <vector>

#include "engine/audio/AudioClipAsset.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Light.h"

namespace Vellorin::Skelvane::Legacy {

class ExplosionScript : public engine::Behaviour {
    ENGINE_CLASS(ExplosionScript, engine::Behaviour)

  public:
    float despawnTime = 10.0f;
    float lightDuration = 0.02f;
    engine::Ref<engine::Light> lightFlash;
    std::vector<engine::Ref<engine::AudioClipAsset>> explosionSounds;
    engine::Ref<engine::AudioSource> audioSource;

  protected:
    void Start() override;

  private:
    engine::Routine DestroyTimer();
    engine::Routine LightFlash();
};

}  // namespace Vellorin::Skelvane::Legacy
