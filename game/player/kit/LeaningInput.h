#pragma once
// Lean input: the analogue lean value goes to the arms' animator ("Leaning Input", and "Leaning" while it
// is not zero), where the leaning motion reads it.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class InputActionContext;
}  // namespace engine

namespace Vellorin::Skelvane {

class CharacterBehaviour;

class LeaningInput : public engine::Behaviour {
    ENGINE_CLASS(LeaningInput, engine::Behaviour)

  public:
    engine::Ref<CharacterBehaviour> characterBehaviour;
    engine::Ref<engine::Animator> characterAnimator;

    // Input callback.
    void Lean(const engine::InputActionContext* context);

  protected:
    void Update() override;

  private:
    float leaningInput = 0;
    bool isLeaning = false;
};

}  // namespace Vellorin::Skelvane
