#pragma once
// The built-in meshes, in metres, centred on the origin, y up:
//   Cube      1 x 1 x 1
//   Sphere    diameter 1
//   Capsule   height 2 (along y), radius 0.5
//   Cylinder  height 2 (along y), radius 0.5, capped
//   Plane     10 x 10 in x and z, facing +y, 10 x 10 cells
//   Quad      1 x 1 in x and y, facing -z (towards a camera looking down +z)

#include <memory>
#include <optional>
#include <string_view>

#include "engine/render/Mesh.h"

namespace engine {

enum class PrimitiveType { Cube, Sphere, Capsule, Cylinder, Plane, Quad };

std::shared_ptr<Mesh> CreatePrimitiveMesh(PrimitiveType type);
// "Cube", "Sphere", ... as written in content.
std::optional<PrimitiveType> PrimitiveTypeFromName(std::string_view name);

}  // namespace engine
