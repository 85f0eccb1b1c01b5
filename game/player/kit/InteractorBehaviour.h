#pragma once
// The abstract interactor: probes for the interactable object in front of the player every frame.
// `Interactor` is its one concrete class.

#include "engine/core/Behaviour.h"
#include "engine/physics/RaycastHit.h"

namespace Vellorin::Skelvane {

class Interactable;

class InteractorBehaviour : public engine::Behaviour {
    ENGINE_CLASS(InteractorBehaviour, engine::Behaviour)

  public:
    virtual bool CanInteract() = 0;
    // The last probe's hit.
    virtual engine::RaycastHit GetHitResult() = 0;
    // The interactable of the last probe's hit; null when there was none.
    virtual Interactable* GetInteractable() = 0;

  protected:
    // The per-frame probe.
    void Update() override {}
};

}  // namespace Vellorin::Skelvane
