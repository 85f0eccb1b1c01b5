#pragma once
// How a body is created. A static body never moves by itself (level geometry, props without a rigid
// body); a rigid body is dynamic or kinematic and may switch between the two at run time.

#include <cstdint>

#include "engine/core/EnumInfo.h"
#include "engine/physics/Pose.h"

namespace engine {

enum class BodyType { Static, Rigid };

// Per-axis freezing, in world axes, as a bit set.
enum RigidbodyConstraints : std::uint32_t {
    kConstraintsNone = 0,
    kFreezePositionX = 1u << 0,
    kFreezePositionY = 1u << 1,
    kFreezePositionZ = 1u << 2,
    kFreezeRotationX = 1u << 3,
    kFreezeRotationY = 1u << 4,
    kFreezeRotationZ = 1u << 5,
    kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
    kFreezeAll = kFreezePosition | kFreezeRotation,
};
ENGINE_DECLARE_ENUM(RigidbodyConstraints);

// How the pose shown between two fixed steps is derived (see PhysicsWorld::GetRenderPose).
enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };
ENGINE_DECLARE_ENUM(RigidbodyInterpolation);

// Discrete checks overlaps at the end of each step only. The continuous modes sweep a sphere along the
// body's motion when it moves more than about half its smallest extent in one step, so a small fast body
// stops at the first surface instead of passing through it. Bullet sweeps single shapes only: a body
// whose solid colliders are more than one, or one with a local rotation, is checked discretely.
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };
ENGINE_DECLARE_ENUM(CollisionDetectionMode);

struct BodyDesc {
    BodyType type = BodyType::Static;
    Pose pose;
    std::uint64_t userId = 0;  // opaque to the physics; handed back in events and query hits
    // Rigid bodies only:
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool isKinematic = false;
    bool useGravity = true;
    RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;
    std::uint32_t constraints = kConstraintsNone;
    CollisionDetectionMode collisionDetection = CollisionDetectionMode::Discrete;
};

}  // namespace engine
