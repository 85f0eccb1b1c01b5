#pragma once
// Switches the equipped weapon's laser (or flashlight) on input, and hides it while aiming or running when
// the laser asks for that, bringing it back afterwards.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class InputActionContext;
}  // namespace engine

namespace Vellorin::Skelvane {

class InventoryBehaviour;
class LaserBehaviour;

class LaserToggleInput : public engine::Behaviour {
    ENGINE_CLASS(LaserToggleInput, engine::Behaviour)

  public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<InventoryBehaviour> inventoryBehaviour;

    // Input callback.
    void Input(const engine::InputActionContext* context);

  protected:
    void Update() override;

  private:
    engine::Ref<LaserBehaviour> laserBehaviour;
    bool wasAiming = false;
    bool wasRunning = false;
};

}  // namespace Vellorin::Skelvane
