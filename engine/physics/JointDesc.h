#pragma once
// Joints between a rigid body and another rigid body, or the world. The connected side's anchor is
// worked out from the poses at the moment the joint is created (or its connected body changes), so the
// joint holds the bodies where they are.

#include "engine/core/EnumInfo.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsIds.h"

namespace engine {

enum class JointType { Fixed, Hinge, Configurable };

// How one axis of a configurable joint moves.
enum class JointMotion { Locked, Limited, Free };
ENGINE_DECLARE_ENUM(JointMotion);

struct JointDesc {
    JointType type = JointType::Fixed;
    BodyId body;                     // a rigid body
    BodyId connectedBody;            // a rigid body, or invalid for the world
    Vector3 anchor;                  // in the body's local space
    Vector3 axis{1.0f, 0.0f, 0.0f};  // hinge axis; the configurable joint's primary (x) axis; local space
    Vector3 secondaryAxis{0.0f, 1.0f, 0.0f};  // configurable joint's y axis; local space

    // Hinge limits, degrees about axis from the pose at creation.
    bool useLimits = false;
    float minAngle = 0.0f;
    float maxAngle = 0.0f;

    // Configurable joint: motion per axis of the joint frame and the limits of the Limited ones.
    JointMotion xMotion = JointMotion::Locked;
    JointMotion yMotion = JointMotion::Locked;
    JointMotion zMotion = JointMotion::Locked;
    JointMotion angularXMotion = JointMotion::Locked;
    JointMotion angularYMotion = JointMotion::Locked;
    JointMotion angularZMotion = JointMotion::Locked;
    float linearLimit = 0.0f;       // metres from the anchor, on each Limited linear axis
    float lowAngularXLimit = 0.0f;  // degrees
    float highAngularXLimit = 0.0f;
    float angularYLimit = 0.0f;  // degrees, symmetric
    float angularZLimit = 0.0f;
};

}  // namespace engine
