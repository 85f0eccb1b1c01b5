#pragma once
// Demo atmosphere: now and then a double flash of lightning lights the sky, shows a bolt somewhere on the
// horizon and, with the second flash, rolls the thunder.

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"

namespace Vellorin::Skelvane::Legacy {

class LightningScript : public engine::Behaviour {
    ENGINE_CLASS(LightningScript, engine::Behaviour)

  public:
    // Content.
    engine::Ref<engine::Light> lightObject;
    engine::Ref<engine::Camera> mainCamera;
    engine::Color lightningBackgroundColor{0.8f, 0.85f, 1, 1};
    std::vector<engine::Ref<engine::GameObject>> lightningSprites;
    engine::Ref<engine::AudioSource> thunderSound;
    float minIntensity = 1;
    float maxIntensity = 3;
    float minSize = 1;
    float maxSize = 3;
    float lightDuration = 0.05f;
    float minDelay = 3;
    float maxDelay = 10;

  protected:
    void Start() override;

  private:
    engine::Routine Storm();
    void Flash(bool on);

    engine::Color normalBackground_;
    engine::Ref<engine::GameObject> shownSprite_;
};

}  // namespace Vellorin::Skelvane::Legacy
