#pragma once
// Keeps the camera's holder at 90 percent of the character controller's height, easing toward it so the
// view sinks smoothly when the player crouches.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class CharacterController;
}

namespace Vellorin::Skelvane {

class CameraHeight : public engine::Behaviour {
    ENGINE_CLASS(CameraHeight, engine::Behaviour)

  public:
    engine::Ref<engine::CharacterController> characterController;
    float interpolationSpeed = 12.0f;
    // The holder's current height, metres.
    float height = 1.8f;

  protected:
    void Update() override;
};

}  // namespace Vellorin::Skelvane
