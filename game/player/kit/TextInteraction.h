#pragma once
// The interaction prompt: shown (through the animator bool `stateName`) while the player's interactor
// points at an interactable, with that interactable's text in upper case.

#include <string>

#include "engine/core/Ref.h"
#include "game/player/kit/Element.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace Vellorin::Skelvane {
class InteractorBehaviour;
}

namespace Vellorin::Skelvane::Interface {

class TextInteraction : public Element {
    ENGINE_CLASS(TextInteraction, Element)

  public:
    engine::Ref<engine::Text> textToModify;
    std::string stateName = "Visible";

  protected:
    void Awake() override;
    void Tick() override;

  private:
    engine::Ref<engine::Animator> animator;
    // Found among the character's children on first use.
    engine::Ref<InteractorBehaviour> interactorBehaviour;
};

}  // namespace Vellorin::Skelvane::Interface
