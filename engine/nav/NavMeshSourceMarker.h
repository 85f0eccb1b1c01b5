#pragma once
// Marks an object and everything under it as navigation geometry: the static colliders found there are
// baked by the scene's NavMeshSurface. The nearest marker above a collider decides its area. With
// `obstacle` set the colliders block instead: nothing inside them or on top of them is walkable.

#include "engine/core/Behaviour.h"
#include "engine/nav/NavArea.h"

namespace engine {

class NavMeshSourceMarker : public Behaviour {
    ENGINE_CLASS(NavMeshSourceMarker, Behaviour)

  public:
    int area = NavArea::kWalkable;
    bool obstacle = false;
};

}  // namespace engine
