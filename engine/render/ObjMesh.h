#pragma once
// Meshes from content in Wavefront OBJ: `v`, `vt`, `vn`, `f` (triangles or convex polygons, with negative
// indices allowed), and `usemtl` / `g` starting a new submesh. OBJ files are right-handed as modelling
// tools write them; the loader mirrors z and flips the winding to our left-handed axes. Faces without
// normals get computed ones. Every error names the file and line.

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Mesh.h"

namespace engine {

std::shared_ptr<Mesh> LoadObjMesh(const std::string& path, std::string* error = nullptr);
std::shared_ptr<Mesh> ParseObjMesh(std::string_view text, const std::string& sourceName,
                                   std::string* error = nullptr);

}  // namespace engine
