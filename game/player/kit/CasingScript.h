#pragma once
// An ejected cartridge case: kicked and spun away from the weapon when created, tumbling every physics
// step, clinking once after a short random delay and removed after `despawnTime` seconds.

#include <vector>

#include "engine/audio/AudioClipAsset.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Vellorin::Skelvane::Legacy {

class CasingScript : public engine::Behaviour {
    ENGINE_CLASS(CasingScript, engine::Behaviour)

  public:
    float minimumXForce = 0;
    float maximumXForce = 0;
    float minimumYForce = 0;
    float maximumYForce = 0;
    float minimumZForce = 0;
    float maximumZForce = 0;
    float minimumRotation = 0;
    float maximumRotation = 0;
    float despawnTime = 0;
    std::vector<engine::Ref<engine::AudioClipAsset>> casingSounds;
    engine::Ref<engine::AudioSource> audioSource;
    // Tumble rate, degrees per second about each of two axes.
    float speed = 2500;

  protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

  private:
    engine::Routine RemoveCasing();
    engine::Routine PlaySound();
};

}  // namespace Vellorin::Skelvane::Legacy
