/*
 * Holds vertex arrays and one triangle list per submesh, and marks changes so that a cached copy
 * can be recognised as stale. id_ belongs to one mesh object and is not copied; version_ goes up
 * when the data is replaced, so a new setter has to raise it too. Positions come first:
 * SetPositions refreshes the bounds, and SetTriangles checks indices against the positions present
 * at that moment. RecalculateNormals needs both.
 */
#include "engine/render/Mesh.h"

#include "engine/log/Debug.h"
#include "engine/render/detail/ResourceId.h"

namespace engine {

Mesh::Mesh() : Mesh(std::string()) {}

Mesh::Mesh(std::string name) : name_(std::move(name)), subMeshes_(1), id_(detail::NextResourceId()) {}

// A copy gets a fresh id because the two meshes change separately from then on.
Mesh::Mesh(const Mesh& other)
    : name_(other.name_),
      positions_(other.positions_),
      normals_(other.normals_),
      uvs_(other.uvs_),
      colors_(other.colors_),
      subMeshes_(other.subMeshes_),
      bounds_(other.bounds_),
      id_(detail::NextResourceId()) {}

// Assignment keeps this mesh's id and raises the version instead; assigning a mesh to itself
// counts as no change.
Mesh& Mesh::operator=(const Mesh& other) {
    if (this == &other) return *this;
    name_ = other.name_;
    positions_ = other.positions_;
    normals_ = other.normals_;
    uvs_ = other.uvs_;
    colors_ = other.colors_;
    subMeshes_ = other.subMeshes_;
    bounds_ = other.bounds_;
    ++version_;
    return *this;
}

const std::vector<std::uint32_t>& Mesh::GetTriangles(int subMesh) const {
    // Static, so the returned reference outlives the call.
    static const std::vector<std::uint32_t> empty;
    if (subMesh < 0 || subMesh >= subMeshCount()) return empty;
    return subMeshes_[subMesh];
}

void Mesh::SetPositions(std::vector<Vector3> positions) {
    positions_ = std::move(positions);
    RecalculateBounds();
    ++version_;
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    normals_ = std::move(normals);
    ++version_;
}

void Mesh::SetUVs(std::vector<Vector2> uvs) {
    uvs_ = std::move(uvs);
    ++version_;
}

void Mesh::SetColors(std::vector<Color> colors) {
    colors_ = std::move(colors);
    ++version_;
}

void Mesh::SetSubMeshCount(int count) {
    // At least one submesh remains; shrinking from 3 to 1 drops the triangles of submeshes 1 and
    // 2.
    subMeshes_.resize(count < 1 ? 1 : static_cast<std::size_t>(count));
    ++version_;
}

// All checks come before the move, so a refused call leaves the mesh as it was. Seven indices
// fail, as 7 % 3 is 1; an empty list passes and clears the submesh.
bool Mesh::SetTriangles(std::vector<std::uint32_t> indices, int subMesh) {
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        Debug::LogError("mesh '{}': submesh {} does not exist (it has {})", name_, subMesh, subMeshCount());
        return false;
    }
    if (indices.size() % 3 != 0) {
        Debug::LogError("mesh '{}': {} indices is not a whole number of triangles", name_, indices.size());
        return false;
    }
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (indices[i] >= positions_.size()) {
            Debug::LogError("mesh '{}': index {} at {} is past the {} vertices", name_, indices[i], i,
                            positions_.size());
            return false;
        }
    }
    subMeshes_[subMesh] = std::move(indices);
    ++version_;
    return true;
}

void Mesh::Clear() {
    positions_.clear();
    normals_.clear();
    uvs_.clear();
    colors_.clear();
    // One empty submesh stays, so submesh 0 can be filled straight away; name and id are kept.
    subMeshes_.assign(1, {});
    bounds_ = {};
    ++version_;
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> normals(positions_.size());
    for (const auto& indices : subMeshes_) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vector3 a = positions_[indices[i]], b = positions_[indices[i + 1]],
                          c = positions_[indices[i + 2]];
            // Clockwise front faces: (b - a) x (c - a) points out of the front in left-handed axes.
            const Vector3 n = Vector3::Cross(b - a, c - a);
            // The cross product's length is twice the triangle's area and it is summed
            // unnormalised, so larger triangles weigh more at shared vertices.
            for (int k = 0; k < 3; ++k)
                normals[indices[i + k]] += n;
        }
    }
    for (Vector3& n : normals)
        n = n.normalized();
    normals_ = std::move(normals);
    ++version_;
}

void Mesh::RecalculateBounds() {
    if (positions_.empty()) {
        bounds_ = {};
        return;
    }
    // Starting from the first vertex rather than zero keeps the origin from stretching the box: x
    // values 2 and 5 give 2..5, not 0..5.
    Vector3 lo = positions_[0], hi = positions_[0];
    for (const Vector3& p : positions_) {
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    }
    bounds_ = Bounds::FromMinMax(lo, hi);
}

}  // namespace engine
