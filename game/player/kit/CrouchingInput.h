#pragma once
// Crouch input: with holdToCrouch the player crouches while the button is held, otherwise each press
// toggles crouching. Standing up waits for head room (the movement decides).

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class InputActionContext;
}

namespace Vellorin::Skelvane {

class CharacterBehaviour;
class MovementBehaviour;

class CrouchingInput : public engine::Behaviour {
    ENGINE_CLASS(CrouchingInput, engine::Behaviour)

  public:
    engine::Ref<CharacterBehaviour> characterBehaviour;
    engine::Ref<MovementBehaviour> movementBehaviour;
    bool holdToCrouch = false;

    // Input callback.
    void Crouch(const engine::InputActionContext* context);

  protected:
    void Update() override;

  private:
    bool holding = false;
};

}  // namespace Vellorin::Skelvane
