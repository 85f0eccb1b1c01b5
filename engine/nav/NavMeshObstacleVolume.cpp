/*
 * Turns the box, given in object space, into a world-space volume that
 * NavMeshSurface::CollectInput adds to the bake input.
 */
#include "engine/nav/NavMeshObstacleVolume.h"

#include <cmath>

namespace engine {

ENGINE_REGISTER(NavMeshObstacleVolume, "NavMeshObstacleVolume") {
    r.Field("center", &NavMeshObstacleVolume::center);
    r.Field("size", &NavMeshObstacleVolume::size);
    r.Field("area", &NavMeshObstacleVolume::area);
}

NavVolume NavMeshObstacleVolume::WorldVolume() const {
    const Transform& t = *transform();
    const Vector3 scale = t.lossyScale();
    // Halved because size is a full extent; abs keeps a mirrored scale from giving negative
    // extents: size 4 at scale -2 gives 4.
    const Vector3 half{std::abs(size.x * scale.x) * 0.5f, std::abs(size.y * scale.y) * 0.5f,
                       std::abs(size.z * scale.z) * 0.5f};
    return NavVolume::FromBox(t.TransformPoint(center), half, t.rotation(), area);
}

}  // namespace engine
