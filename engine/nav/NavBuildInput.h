#pragma once
// What a navigation mesh is baked from: world-space triangle sources (static colliders marked for
// navigation, each with its area) and volumes that override the area of the surfaces inside them.
//
// Triangles wind clockwise seen from the front, as render meshes do; a triangle seen from above must
// therefore wind clockwise to be walkable.
//
// Obstacles: Recast voxelises surfaces, so the floor enclosed by a closed obstacle and the obstacle's
// roof would both become walkable islands. Each obstacle is given as a volume with area
// NavArea::kNotWalkable; every surface inside it is removed before the walkable area is shrunk by the
// agent radius, so agents also keep their radius away from the obstacle.

#include <cstdint>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavArea.h"

namespace engine {

struct NavMeshSource {
    std::vector<Vector3> vertices;  // world space
    std::vector<int> indices;       // three per triangle
    int area = NavArea::kWalkable;
};

struct NavVolume {
    std::vector<Vector3> footprint;  // convex polygon in the xz plane (y ignored), either winding
    // Surfaces between these heights are affected. The baker widens the range by two cell heights so
    // that voxel rounding cannot leave a roof or the floor under the volume just outside it.
    float minY = 0.0f;
    float maxY = 0.0f;
    int area = NavArea::kNotWalkable;

    // The volume covering a box with the given centre, half extents and rotation: its footprint is the
    // convex hull of the eight corners seen from above.
    static NavVolume FromBox(Vector3 center, Vector3 halfExtents,
                             Quaternion rotation = Quaternion::identity(), int area = NavArea::kNotWalkable);
};

struct NavBuildInput {
    std::vector<NavMeshSource> sources;
    std::vector<NavVolume> volumes;
};

}  // namespace engine
