#pragma once
// A raycast vehicle: a rigid chassis carried by wheels that are rays with springs. The chassis' local
// axes are ours: +z forward, +x right, +y up.

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsIds.h"
#include "engine/physics/Pose.h"

namespace engine {

struct WheelDesc {
    Vector3 connectionPoint;  // top of the suspension, in the chassis' local space
    float radius = 0.4f;
    float suspensionRestLength = 0.3f;
    bool steered = false;  // turned by the steering angle
    bool driven = false;   // receives engine force
    bool braked = true;
};

struct VehicleDesc {
    BodyId chassis;  // a dynamic rigid body with colliders
    std::vector<WheelDesc> wheels;
    float suspensionStiffness = 20.0f;
    float dampingCompression = 2.3f;
    float dampingRelaxation = 4.4f;
    float frictionSlip = 10.5f;
    float maxSuspensionTravel = 0.5f;  // metres
    float maxSuspensionForce = 10000.0f;
    float rollInfluence = 0.1f;  // below 1 keeps the car from rolling over in turns
};

struct WheelState {
    Pose pose;  // world pose of the wheel's centre, spin and steering included
    bool grounded = false;
    float suspensionLength = 0.0f;
};

}  // namespace engine
