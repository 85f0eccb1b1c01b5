#pragma once
// The shape of one collider, in the collider's own space (before its local pose on the body).
// Box, sphere and capsule are convex and fit any body; a triangle mesh is for static bodies only.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Pose.h"

namespace engine {

enum class ShapeType { Box, Sphere, Capsule, Mesh };

// Triangles as an indexed list (three indices per triangle). Shared, because one level mesh often backs
// several colliders and the physics keeps referring to the vertices.
struct TriangleMeshData {
    std::vector<Vector3> vertices;
    std::vector<std::uint32_t> indices;
};

struct ColliderShape {
    ShapeType type = ShapeType::Box;
    Vector3 halfExtents{0.5f, 0.5f, 0.5f};  // box
    float radius = 0.5f;                    // sphere, capsule
    float height = 2.0f;                    // capsule: total height along local y, caps included
    std::shared_ptr<const TriangleMeshData> mesh;
    Vector3 meshScale{1.0f, 1.0f, 1.0f};  // mesh: per-axis scale applied to the vertices

    static ColliderShape Box(Vector3 halfExtents) {
        ColliderShape s;
        s.halfExtents = halfExtents;
        return s;
    }
    static ColliderShape Sphere(float radius) {
        ColliderShape s;
        s.type = ShapeType::Sphere;
        s.radius = radius;
        return s;
    }
    static ColliderShape Capsule(float radius, float height) {
        ColliderShape s;
        s.type = ShapeType::Capsule;
        s.radius = radius;
        s.height = height;
        return s;
    }
    static ColliderShape Mesh(std::shared_ptr<const TriangleMeshData> data, Vector3 scale = Vector3::one()) {
        ColliderShape s;
        s.type = ShapeType::Mesh;
        s.mesh = std::move(data);
        s.meshScale = scale;
        return s;
    }
};

// Surface response. Bullet multiplies the friction of the two touching colliders and of the two
// restitutions, so two default surfaces give 0.36 friction. A body with several solid colliders uses the
// material of its first one.
struct PhysicsMaterial {
    float friction = 0.6f;
    float bounciness = 0.0f;
};

struct ColliderDesc {
    ColliderShape shape;
    Pose localPose;  // relative to the body's position and rotation
    bool isTrigger = false;
    bool enabled = true;
    int layer = kDefaultLayer;
    std::uint64_t userId = 0;  // opaque to the physics; handed back in events and query hits
    PhysicsMaterial material;
};

}  // namespace engine
