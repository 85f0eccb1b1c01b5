#pragma once
// The answer of a navigation-mesh query: a point on the mesh (SamplePosition) or where a ray along the
// mesh stopped (Raycast).

#include "engine/math/Vector3.h"

namespace engine {

struct NavMeshHit {
    Vector3 position;
    // Raycast: the normal of the mesh edge the ray stopped at (horizontal); zero when nothing was hit.
    Vector3 normal;
    float distance = 0.0f;
    int area = -1;  // area of the polygon at `position`; -1 when there is none
    bool hit = false;
};

}  // namespace engine
