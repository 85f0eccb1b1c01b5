#pragma once
// Something in the world the player can trigger by looking at it and pressing interact. The heads-up
// display shows its interaction text while the interactor points at it.

#include <string>

#include "engine/core/Behaviour.h"

namespace Vellorin::Skelvane {

class Interactable : public engine::Behaviour {
    ENGINE_CLASS(Interactable, engine::Behaviour)

  public:
    std::string interactionText;

    // `actor` is the object of the interactor that triggered it.
    virtual void Interact(engine::GameObject* actor) = 0;
    virtual std::string GetInteractionText() { return interactionText; }
};

}  // namespace Vellorin::Skelvane
