#pragma once
// A capsule character controller: it moves only when told to (Move), sliding along what it touches,
// climbing steps up to stepOffset and refusing slopes steeper than slopeLimit. It pushes nothing by
// itself; rigid bodies and queries see it as a kinematic capsule.

#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsIds.h"
#include "engine/physics/PhysicsLayers.h"

namespace engine {

struct CharacterControllerDesc {
    Vector3 position;                  // the controller's origin (the object's position)
    Vector3 center{0.0f, 1.0f, 0.0f};  // capsule centre relative to position
    float height = 2.0f;               // capsule height, caps included
    float radius = 0.5f;
    float slopeLimit = 45.0f;  // degrees
    float stepOffset = 0.3f;   // metres
    // The gap the controller keeps from what it touches; it stands this far above the ground.
    float skinWidth = 0.08f;
    float minMoveDistance = 0.001f;  // shorter moves are skipped (but still update grounded and velocity)
    int layer = kDefaultLayer;
    std::uint64_t userId = 0;
    bool enabled = true;
};

// Which sides touched something during the last Move, as a bit set.
enum ControllerCollisionFlags : std::uint32_t {
    kCollidedNone = 0,
    kCollidedSides = 1u << 0,
    kCollidedAbove = 1u << 1,
    kCollidedBelow = 1u << 2,
};

// One contact met during Move, reported while the move runs.
struct ControllerHit {
    Vector3 moveDirection;    // the requested displacement, normalised
    float moveLength = 0.0f;  // how far the controller had travelled in this Move when it met the contact
    Vector3 point;
    Vector3 normal;
    ColliderId collider;
    BodyId body;  // the collider's body (static or rigid)
    std::uint64_t colliderUser = 0;
    std::uint64_t bodyUser = 0;
};

}  // namespace engine
