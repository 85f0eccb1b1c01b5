#pragma once
// Gathers the navigation geometry of one game object's colliders for a NavMeshSurface bake.

#include "engine/nav/NavBuildInput.h"

namespace engine {
class GameObject;
}

namespace engine::detail {

struct NavGatherOptions {
    bool requireMarker = true;  // only colliders under a NavMeshSourceMarker
    int defaultArea = NavArea::kWalkable;
};

// Appends the triangles of the object's static, enabled, solid colliders (one source per collider) and,
// for colliders under an obstacle marker, their blocking volumes.
void GatherColliderGeometry(const GameObject& object, const NavGatherOptions& options, NavBuildInput& input);

}  // namespace engine::detail
