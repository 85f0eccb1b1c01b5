#pragma once
// What OnControllerColliderHit hands to the components of a CharacterController's object: one contact
// the controller met during Move. Pointers are valid during the callback only.

#include "engine/math/Vector3.h"

namespace engine {

class CharacterController;
class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ControllerColliderHit {
    CharacterController* controller = nullptr;
    Collider* collider = nullptr;      // what was touched
    Rigidbody* rigidbody = nullptr;    // its body; null for a static collider
    GameObject* gameObject = nullptr;  // the touched collider's object
    Transform* transform = nullptr;    // the touched collider's transform
    Vector3 point;
    Vector3 normal;           // out of the touched surface
    Vector3 moveDirection;    // the requested motion, normalised
    float moveLength = 0.0f;  // how far the controller had travelled in this Move when it met the contact
};

}  // namespace engine
