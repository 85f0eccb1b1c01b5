#pragma once
// Demo atmosphere: a piece of debris that clatters with a random sound whenever it hits something.

#include <vector>

#include "engine/audio/AudioClipAsset.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Vellorin::Skelvane::Legacy {

class DebrisScript : public engine::Behaviour {
    ENGINE_CLASS(DebrisScript, engine::Behaviour)

  public:
    // Content.
    std::vector<engine::Ref<engine::AudioClipAsset>> debrisSounds;
    engine::Ref<engine::AudioSource> audioSource;

  protected:
    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace Vellorin::Skelvane::Legacy
