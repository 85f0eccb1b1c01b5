#pragma once
// What OnCollisionEnter/Stay/Exit hand to a component: the other side of a touching pair, seen from the
// receiving object. The pointers and the contacts are valid during the callback only; keep a Ref<T> of
// anything needed later.
//
// When the other collider was destroyed before its exit could be reported, collider, rigidbody,
// gameObject and transform are null.

#include <cstdint>
#include <span>

#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsEvent.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct Collision {
    Collider* collider = nullptr;      // the other collider
    Rigidbody* rigidbody = nullptr;    // the other collider's body; null for a static collider
    GameObject* gameObject = nullptr;  // the other body's object, or the other collider's when it has none
    Transform* transform = nullptr;    // that object's transform
    Collider* thisCollider = nullptr;  // the receiving side's collider
    // The other side's velocity relative to the receiving side at the start of the step (other - this):
    // for an enter, the speed of the impact.
    Vector3 relativeVelocity;
    // The total impulse the solver applied to the receiving side in the last step (N s).
    Vector3 impulse;
    // Normals point out of the other collider's surface, towards the receiving side. Empty for exits.
    std::span<const ContactPoint> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const { return contacts[static_cast<std::size_t>(index)]; }
};

}  // namespace engine
