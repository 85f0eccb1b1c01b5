#pragma once
// What a ray or sweep query of the PhysicsWorld met: handles and user ids, for the component layer to map
// back to its components (RaycastHit is the component-level hit).

#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsIds.h"
#include "engine/physics/QueryTriggerInteraction.h"

namespace engine {

struct PhysicsHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    ColliderId collider;
    BodyId body;  // invalid for a character controller
    std::uint64_t colliderUser = 0;
    std::uint64_t bodyUser = 0;
};

}  // namespace engine
