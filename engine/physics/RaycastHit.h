#pragma once
// What Physics::Raycast and the sweeps report. The pointers are valid during the call that filled the hit
// (until objects are destroyed); keep a Ref<T> of anything needed later.

#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the collider's body; null for a static collider
    Transform* transform = nullptr;  // the body's transform, or the collider's when it has none
};

}  // namespace engine
