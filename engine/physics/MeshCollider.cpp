/*
 * Picks the triangle data for a mesh collider and passes it on as a shape. The shape description
 * and the check at start both go through sharedMesh, so they agree on the source.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/log/Debug.h"

namespace engine {

ENGINE_REGISTER(MeshCollider, "MeshCollider") {
    r.Field("mesh", &MeshCollider::mesh_);
    r.Field("vertices", &MeshCollider::vertices_);
    r.Field("indices", &MeshCollider::indices_);
}

std::shared_ptr<const TriangleMeshData> MeshCollider::sharedMesh() const {
    if (given_) return given_;
    if (const TriangleMeshAsset* asset = mesh_.get()) return asset->data();
    // The fields are copied once, and later calls share that same object.
    if (!inline_ && !indices_.empty()) {
        auto data = std::make_shared<TriangleMeshData>();
        data->vertices = vertices_;
        data->indices = indices_;
        inline_ = std::move(data);
    }
    return inline_;
}

void MeshCollider::SetMesh(std::shared_ptr<const TriangleMeshData> mesh) {
    given_ = std::move(mesh);
    // Null removes the override, so the next lookup falls back to the asset or the inline
    // triangles.
    ShapeChanged();
}

void MeshCollider::Start() {
    if (sharedMesh()) return;
    // An asset that reports a problem is an error; having no triangles otherwise is only a
    // warning.
    if (const TriangleMeshAsset* asset = mesh_.get(); asset && !asset->problem().empty())
        Debug::LogError("{}: the mesh asset is not usable ({}); the collider stays out of the physics world",
                        DebugPath(), asset->problem());
    else
        Debug::LogWarning(
            "{}: no triangles (no mesh asset, inline triangles or SetMesh); the collider stays out of "
            "the physics world",
            DebugPath());
}

void MeshCollider::DescribeShape(ColliderShape& shape, Pose& offset) const {
    shape = ColliderShape::Mesh(sharedMesh());
    offset = {};
}

}  // namespace engine
