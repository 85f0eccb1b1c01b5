#pragma once
// Triangle geometry on the CPU: positions, normals, texture coordinates, vertex colours and one index list
// per submesh (each submesh is drawn with its own material). Meshes need no GPU; the renderer uploads a
// mesh the first time it draws it and again after any change (tracked by `version()`).
// Front faces wind clockwise seen from the front (left-handed world).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Mesh {
  public:
    Mesh();
    explicit Mesh(std::string name);
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    const std::vector<Vector3>& positions() const { return positions_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<Vector2>& uvs() const { return uvs_; }
    const std::vector<Color>& colors() const { return colors_; }
    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    const std::vector<std::uint32_t>& GetTriangles(int subMesh) const;

    // Setters replace one attribute; normals, uvs and colours may be empty (defaults: up, 0, white) or have
    // one entry per position.
    void SetPositions(std::vector<Vector3> positions);
    void SetNormals(std::vector<Vector3> normals);
    void SetUVs(std::vector<Vector2> uvs);
    void SetColors(std::vector<Color> colors);
    void SetSubMeshCount(int count);
    // Indices into the positions, three per triangle. Out-of-range indices are rejected (logged, false).
    bool SetTriangles(std::vector<std::uint32_t> indices, int subMesh = 0);
    void Clear();

    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& bounds() const { return bounds_; }

    std::uint64_t id() const { return id_; }
    std::uint64_t version() const { return version_; }

  private:
    std::string name_;
    std::vector<Vector3> positions_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uvs_;
    std::vector<Color> colors_;
    std::vector<std::vector<std::uint32_t>> subMeshes_;
    Bounds bounds_;
    std::uint64_t id_;
    std::uint64_t version_ = 1;
};

}  // namespace engine
