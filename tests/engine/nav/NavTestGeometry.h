#pragma once
// Small test levels for navigation: floors, closed boxes and the input they make.

#include "engine/nav/NavBuildInput.h"
#include "engine/nav/NavBuildSettings.h"

namespace engine::navtest {

// A flat floor at height y over [x0, x1] x [z0, z1], facing up.
NavMeshSource Floor(float x0, float z0, float x1, float z1, float y = 0.0f, int area = NavArea::kWalkable);

// A closed box (all six faces, facing out) standing on y = 0, centred at (cx, cz).
NavMeshSource Box(float cx, float cz, float sizeX, float sizeZ, float height);

// Adds the box and, unless `asObstacle` is false, its not-walkable volume.
void AddObstacle(NavBuildInput& input, float cx, float cz, float sizeX, float sizeZ, float height,
                 bool asObstacle = true);

// Settings that bake the small test levels quickly.
NavBuildSettings TestSettings();

}  // namespace engine::navtest
