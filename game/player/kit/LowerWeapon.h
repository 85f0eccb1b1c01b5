#pragma once
// Lowers the weapon when the player asks for it or a wall is right in front of the camera, unless the
// character is aiming, running, inspecting, holstered or (with stopWhileFiring) holding fire, and only for
// weapons that have lowering data. The result goes to the animator bool "Lowered".

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class InputActionContext;
}  // namespace engine

namespace Vellorin::Skelvane {

class CharacterBehaviour;
class InventoryBehaviour;
class WallAvoidance;

class LowerWeapon : public engine::Behaviour {
    ENGINE_CLASS(LowerWeapon, engine::Behaviour)

  public:
    engine::Ref<engine::Animator> characterAnimator;
    engine::Ref<WallAvoidance> wallAvoidance;  // optional
    engine::Ref<InventoryBehaviour> inventoryBehaviour;
    engine::Ref<CharacterBehaviour> characterBehaviour;
    bool stopWhileFiring = true;

    // Input callback: flips the player's lower toggle.
    void Lower(const engine::InputActionContext* context);
    bool IsLowered() const { return lowered; }

  protected:
    void Update() override;

  private:
    bool lowered = false;
    bool loweredPressed = false;
};

}  // namespace Vellorin::Skelvane
