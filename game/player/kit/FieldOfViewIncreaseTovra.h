#pragma once
// Demo atmosphere: after a while the player camera's view slowly widens to `targetFOV`, and later a
// flashlight comes on.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"

namespace Vellorin::Skelvane::Legacy {

class FieldOfViewIncreaseTovra : public engine::Behaviour {
    ENGINE_CLASS(FieldOfViewIncreaseTovra, engine::Behaviour)

  public:
    // Content.
    engine::Ref<engine::Camera> playerCamera;
    engine::Ref<engine::Light> flashlight;
    float startAfter = 0;
    float targetFOV = 60;
    float fovSpeed = 1;
    float flashlightStartAfter = 0;

  protected:
    void Start() override;
    void Update() override;

  private:
    float elapsed_ = 0;
};

}  // namespace Vellorin::Skelvane::Legacy
