#pragma once
// Demo atmosphere: a light that drifts around its start point and flickers by smooth noise.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/render/Light.h"

namespace Vellorin::Skelvane::Legacy {

class LightMovementScript : public engine::Behaviour {
    ENGINE_CLASS(LightMovementScript, engine::Behaviour)

  public:
    // Content.
    float minIntensity = 0.5f;
    float maxIntensity = 1;

  protected:
    void Start() override;
    void Update() override;

  private:
    engine::Routine PickTargets();

    engine::Ref<engine::Light> light_;
    engine::Vector3 start_;
    engine::Vector3 target_;
    float seed_ = 0;
};

}  // namespace Vellorin::Skelvane::Legacy
