#pragma once
// Finds the interactable object in front of the player with a sphere cast every frame, and triggers it on
// input.

#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "game/player/kit/InteractorBehaviour.h"

namespace engine {
class Collider;
class InputActionContext;
class Rigidbody;
}  // namespace engine

namespace Vellorin::Skelvane {

class Interactor : public InteractorBehaviour {
    ENGINE_CLASS(Interactor, InteractorBehaviour)

  public:
    engine::Ref<engine::Transform> interactor;  // the probe starts here, along its forward direction
    engine::LayerMask mask;
    float radius = 1.0f;
    float maxDistance = 5.0f;

    // Input callback.
    void TryInteract(const engine::InputActionContext* context);

    bool CanInteract() override { return true; }
    // The pointers of the hit read null once their objects are gone.
    engine::RaycastHit GetHitResult() override;
    Interactable* GetInteractable() override { return interactable.get(); }

  protected:
    void Update() override;

  private:
    engine::RaycastHit hitResult;
    // The hit's objects, so a copy handed out later never points at a destroyed one.
    engine::Ref<engine::Collider> hitCollider;
    engine::Ref<engine::Rigidbody> hitRigidbody;
    engine::Ref<engine::Transform> hitTransform;
    engine::Ref<Interactable> interactable;
};

}  // namespace Vellorin::Skelvane
