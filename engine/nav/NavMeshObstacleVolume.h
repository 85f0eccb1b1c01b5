#pragma once
// A box, in the object's space, that the scene's NavMeshSurface bakes as a volume of `area`: by default
// not walkable, so the floor inside it and any roof it covers are left out and agents keep their radius
// away from it. The surface takes the box where the object stands when it bakes.

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavArea.h"
#include "engine/nav/NavBuildInput.h"

namespace engine {

class NavMeshObstacleVolume : public Behaviour {
    ENGINE_CLASS(NavMeshObstacleVolume, Behaviour)

  public:
    Vector3 center{0.0f, 0.0f, 0.0f};
    Vector3 size{1.0f, 1.0f, 1.0f};
    int area = NavArea::kNotWalkable;

    // The volume in world space.
    NavVolume WorldVolume() const;
};

}  // namespace engine
