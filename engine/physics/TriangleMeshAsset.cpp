/*
 * Turns the mesh's vertices and indices into shared physics data, on load or at an earlier first
 * read, and keeps either the data or the reason it was refused.
 */
#include "engine/physics/TriangleMeshAsset.h"

#include "engine/log/Debug.h"
#include "engine/physics/detail/ShapeGeometry.h"

namespace engine {

ENGINE_REGISTER(TriangleMeshAsset, "TriangleMesh") {
    r.Field("vertices", &TriangleMeshAsset::vertices);
    r.Field("indices", &TriangleMeshAsset::indices);
}

void TriangleMeshAsset::Build() const {
    // Set even when validation fails, so a bad mesh is not rebuilt on every read.
    built_ = true;
    auto data = std::make_shared<TriangleMeshData>();
    data->vertices = vertices;
    data->indices = indices;
    problem_ = detail::ValidateShape(ColliderShape::Mesh(data));
    // Null data and a non-empty problem_ go together.
    data_ = problem_.empty() ? std::move(data) : nullptr;
}

std::shared_ptr<const TriangleMeshData> TriangleMeshAsset::data() const {
    if (!built_) Build();
    return data_;
}

const std::string& TriangleMeshAsset::problem() const {
    if (!built_) Build();
    return problem_;
}

void TriangleMeshAsset::OnLoaded() {
    Build();
    if (!problem_.empty()) Debug::LogError("TriangleMesh asset '{}': {}", name(), problem_);
}

}  // namespace engine
