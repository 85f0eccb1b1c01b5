#pragma once
// A triangle mesh as a data asset ("*.asset.json" of type "TriangleMesh"): vertices and an indexed
// triangle list (three indices per triangle), for static MeshColliders shared by several objects.
//
//   {"type": "TriangleMesh", "vertices": [[0, 0, 0], [1, 0, 0], [0, 0, 1]], "indices": [0, 2, 1]}

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ScriptableObject.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

class TriangleMeshAsset : public ScriptableObject {
    ENGINE_CLASS(TriangleMeshAsset, ScriptableObject)

  public:
    std::vector<Vector3> vertices;
    std::vector<std::uint32_t> indices;

    // The triangles as the physics keeps them, built on first use; null when the data is not a valid
    // triangle list (`problem` says why).
    std::shared_ptr<const TriangleMeshData> data() const;
    const std::string& problem() const;

    void OnLoaded() override;

  private:
    void Build() const;

    mutable std::shared_ptr<const TriangleMeshData> data_;
    mutable std::string problem_;
    mutable bool built_ = false;
};

}  // namespace engine
