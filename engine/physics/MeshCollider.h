#pragma once
// A static triangle-mesh collider (level geometry). The triangles come from, in this order: a mesh handed
// in with SetMesh (e.g. by the renderer from its mesh assets), the `mesh` asset, or the inline `vertices`
// and `indices` fields. Triangles are two-sided; the object's scale applies per axis. A MeshCollider
// under a Rigidbody is refused with an error: only static meshes are supported.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/TriangleMeshAsset.h"

namespace engine {

class MeshCollider : public Collider {
    ENGINE_CLASS(MeshCollider, Collider)

  public:
    std::shared_ptr<const TriangleMeshData> sharedMesh() const;
    void SetMesh(std::shared_ptr<const TriangleMeshData> mesh);

  protected:
    void DescribeShape(ColliderShape& shape, Pose& offset) const override;
    bool hasShape() const override { return sharedMesh() != nullptr; }
    // A collider still without triangles on its first frame is reported: nothing else will fill it.
    void Start() override;

  private:
    Ref<TriangleMeshAsset> mesh_;
    std::vector<Vector3> vertices_;
    std::vector<std::uint32_t> indices_;

    std::shared_ptr<const TriangleMeshData> given_;
    mutable std::shared_ptr<const TriangleMeshData> inline_;  // built from the fields on first use
};

}  // namespace engine
