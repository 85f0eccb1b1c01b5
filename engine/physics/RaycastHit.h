#pragma once
// The result of a ray or sweep query, and whether such queries see trigger colliders.

#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsIds.h"

namespace engine {

// UseGlobal follows PhysicsWorld::SetQueriesHitTriggers (true until changed).
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    ColliderId collider;
    BodyId body;  // invalid for a character controller
    std::uint64_t colliderUser = 0;
    std::uint64_t bodyUser = 0;
};

}  // namespace engine
