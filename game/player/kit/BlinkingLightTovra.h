#pragma once
// Demo atmosphere: a light that stays off for `blinkDuration`, flashes for `blinkTimer`, and repeats.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Light.h"

namespace Vellorin::Skelvane::Legacy {

class BlinkingLightTovra : public engine::Behaviour {
    ENGINE_CLASS(BlinkingLightTovra, engine::Behaviour)

  public:
    // Content.
    engine::Ref<engine::Light> lightObject;
    float blinkDuration = 1;
    float blinkTimer = 0.1f;

  protected:
    void Start() override;

  private:
    engine::Routine Blink();
};

}  // namespace Vellorin::Skelvane::Legacy
