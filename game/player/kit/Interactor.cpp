/*
 * Keeps the result of one sphere cast per frame and acts on it when input arrives. Update clears
 * and refills the hit and the interactable; TryInteract and the getters only read what the last
 * Update stored, so they never cast themselves.
 */
#include "game/player/kit/Interactor.h"

#include "engine/input/InputActionContext.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/kit/Interactable.h"

namespace Vellorin::Skelvane {

void Interactor::TryInteract(const engine::InputActionContext* context) {
    // Other phases of the input action are ignored, so only the performed phase triggers the
    // target.
    if (!context || !context->performed() || !CanInteract()) return;
    if (Interactable* target = interactable.get()) target->Interact(gameObject());
}

engine::RaycastHit Interactor::GetHitResult() {
    // Works on a copy and replaces its raw pointers with those read from the refs.
    engine::RaycastHit hit = hitResult;
    hit.collider = hitCollider.get();
    hit.rigidbody = hitRigidbody.get();
    hit.transform = hitTransform.get();
    return hit;
}

void Interactor::Update() {
    // Cleared before the early returns, so a missing origin or a missed cast leaves no old target
    // to trigger.
    hitResult = {};
    hitCollider.reset();
    hitRigidbody.reset();
    hitTransform.reset();
    interactable.reset();

    engine::Transform* origin = interactor.get();
    if (!origin) return;
    if (!engine::Physics::SphereCast(origin->position(), radius, origin->forward(), hitResult, maxDistance,
                                     mask))
        return;
    hitCollider = hitResult.collider;
    hitRigidbody = hitResult.rigidbody;
    hitTransform = hitResult.transform;
    if (engine::Collider* collider = hitResult.collider)
        interactable = collider->GetComponent<Interactable>();
}

}  // namespace Vellorin::Skelvane

ENGINE_REGISTER(Vellorin::Skelvane::Interactor, "Vellorin.Skelvane.Interactor") {
    using T = Vellorin::Skelvane::Interactor;
    r.Field("interactor", &T::interactor);
    r.Field("mask", &T::mask);
    r.Field("radius", &T::radius);
    r.Field("maxDistance", &T::maxDistance);
    r.Handler("TryInteract", &T::TryInteract);
}
