#pragma once
// Collider shapes as navigation geometry: the triangles of a shape placed in the world, and the box
// volume around it for obstacles.

#include "engine/nav/NavBuildInput.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/Pose.h"

namespace engine::detail {

// Appends the shape's surface to `out`, facing outwards (spheres and capsules as a coarse polyhedron,
// fine enough for voxels a fifth of a metre wide). A mesh without data adds nothing.
void AppendShapeTriangles(const ColliderShape& shape, const Pose& worldPose, NavMeshSource& out);

// The not-walkable (or `area`) volume covering the shape: its bounding box in the shape's own axes.
NavVolume ShapeVolume(const ColliderShape& shape, const Pose& worldPose, int area);

}  // namespace engine::detail
