/*
 * Decides which mesh a renderer draws and keeps its entry in the render scene's mesh list while it
 * is enabled. `mesh_` caches the choice: `Awake` or the first `sharedMesh()` call fills it from
 * the asset or the shared primitive, and the setters overwrite it.
 */
#include "engine/render/MeshRenderer.h"

#include <array>

#include "engine/render/Mesh.h"
#include "engine/render/MeshAsset.h"
#include "engine/render/detail/RenderScene.h"

namespace engine {

ENGINE_DEFINE_ENUM(PrimitiveType, "PrimitiveType",
                   {{"Cube", 0}, {"Sphere", 1}, {"Capsule", 2}, {"Cylinder", 3}, {"Plane", 4}, {"Quad", 5}})

ENGINE_REGISTER(MeshRenderer, "MeshRenderer") {
    r.Field("primitive", &MeshRenderer::primitive_);
    r.Field("mesh", &MeshRenderer::meshAsset_);
}

MeshRenderer::MeshRenderer() = default;

MeshRenderer::~MeshRenderer() {
    detail::RenderScene::Get().meshes.Remove(listSlot_);
}

const std::shared_ptr<Mesh>& MeshRenderer::PrimitiveMesh(PrimitiveType type) {
    static std::array<std::shared_ptr<Mesh>, 6> meshes;
    // The enum value is the array index, so a new primitive needs a larger array too.
    auto& mesh = meshes[static_cast<std::size_t>(type)];
    if (!mesh) mesh = CreatePrimitiveMesh(type);
    return mesh;
}

void MeshRenderer::Awake() {
    RendererComponent::Awake();
    ResolveMesh();
}

void MeshRenderer::OnEnable() {
    detail::RenderScene::Get().meshes.Add(*this, listSlot_);
}

void MeshRenderer::OnDisable() {
    detail::RenderScene::Get().meshes.Remove(listSlot_);
}

void MeshRenderer::ResolveMesh() const {
    if (mesh_) return;
    mesh_ = meshAsset_ ? meshAsset_->mesh() : PrimitiveMesh(primitive_);
}

const std::shared_ptr<Mesh>& MeshRenderer::sharedMesh() const {
    ResolveMesh();
    return mesh_;
}

// Passing null empties the cache, and the next `sharedMesh()` call falls back to the asset or
// primitive.
void MeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
}

void MeshRenderer::SetPrimitive(PrimitiveType primitive) {
    primitive_ = primitive;
    meshAsset_ = nullptr;
    mesh_ = PrimitiveMesh(primitive);
}

}  // namespace engine
