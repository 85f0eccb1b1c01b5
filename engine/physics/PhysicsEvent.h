#pragma once
// What the world reports after a step: one event per pair of colliders that started touching, kept
// touching or stopped touching. The component layer drains the list after each step.
//
// A collision pair needs at least one dynamic body; a trigger pair (either collider a trigger) needs at
// least one collider that is not static (a rigid body of any kind or a character controller). Stay events
// are left out while neither side is awake. A collider that is disabled, removed, switched between solid
// and trigger, or whose body is removed, ends its pairs with an exit event in the next step.

#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsIds.h"

namespace engine {

enum class PhysicsEventType : std::uint8_t {
    CollisionEnter,
    CollisionStay,
    CollisionExit,
    TriggerEnter,
    TriggerStay,
    TriggerExit,
};

// One point of a collision pair. The normal points from collider b towards collider a (out of b's
// surface); separation is negative while the shapes overlap; impulse is the normal impulse the solver
// applied at this point in the last step (N s).
struct ContactPoint {
    Vector3 point;
    Vector3 normal;
    float separation = 0.0f;
    float impulse = 0.0f;
};

struct PhysicsEvent {
    PhysicsEventType type = PhysicsEventType::CollisionEnter;
    // In a trigger pair a is a trigger; otherwise a and b are ordered by handle.
    ColliderId colliderA;
    ColliderId colliderB;
    BodyId bodyA;  // invalid for a character controller
    BodyId bodyB;
    std::uint64_t colliderUserA = 0;
    std::uint64_t colliderUserB = 0;
    std::uint64_t bodyUserA = 0;
    std::uint64_t bodyUserB = 0;
    // Collision pairs: the total impulse on a (sum of the points' impulses along their normals), and the
    // linear velocity of a relative to b at the start of the step, before the solver resolved the contact
    // (for an enter event, the speed of the impact).
    Vector3 impulse;
    Vector3 relativeVelocity;
    // The pair's points, as a range of PhysicsWorld::Contacts(); empty for triggers and exits.
    std::uint32_t firstContact = 0;
    std::uint32_t contactCount = 0;

    bool isTrigger() const { return type >= PhysicsEventType::TriggerEnter; }
};

}  // namespace engine
