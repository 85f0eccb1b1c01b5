#pragma once
// Draws a mesh at its object's transform with the renderer's materials. One component holds both the
// geometry and the materials: content gives either a built-in primitive ("primitive": "Sphere") or a mesh
// asset ("mesh": {"asset": "models/Barrel.obj"}), which wins when both are set. Code may set any Mesh.

#include <memory>

#include "engine/core/EnumInfo.h"
#include "engine/render/Primitives.h"
#include "engine/render/RendererComponent.h"

namespace engine {

class Mesh;
class MeshAsset;

ENGINE_DECLARE_ENUM(PrimitiveType);

class MeshRenderer : public RendererComponent {
    ENGINE_CLASS(MeshRenderer, RendererComponent)

  public:
    MeshRenderer();
    ~MeshRenderer() override;

    // The mesh drawn, shared with every renderer of the same primitive or asset.
    const std::shared_ptr<Mesh>& sharedMesh() const;
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    void SetPrimitive(PrimitiveType primitive);
    PrimitiveType primitive() const { return primitive_; }

    // The built-in mesh of a primitive, made once and shared.
    static const std::shared_ptr<Mesh>& PrimitiveMesh(PrimitiveType type);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void ResolveMesh() const;

    PrimitiveType primitive_ = PrimitiveType::Cube;
    Ref<MeshAsset> meshAsset_;
    mutable std::shared_ptr<Mesh> mesh_;
    int listSlot_ = -1;
};

}  // namespace engine
