#pragma once
// A mesh as content: what `Ref<MeshAsset>` fields name with {"asset": "models/Barrel.obj"}. Wavefront OBJ
// files load through the loader registered for ".obj" (see ObjMesh.h); a bad file is a content error
// naming the file, the line and the problem.

#include <memory>

#include "engine/core/ScriptableObject.h"

namespace engine {

class Mesh;

class MeshAsset final : public Asset {
    ENGINE_CLASS(MeshAsset, Asset)

  public:
    // Wraps a mesh made in code (tests, generated geometry). Null without a mesh.
    static std::unique_ptr<MeshAsset> Create(std::shared_ptr<Mesh> mesh);

    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }

  private:
    explicit MeshAsset(std::shared_ptr<Mesh> mesh) : mesh_(std::move(mesh)) {}

    std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
