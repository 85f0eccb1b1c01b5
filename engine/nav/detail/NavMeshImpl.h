#pragma once
// The Detour side of a NavMeshInstance. Only engine/nav sources (and its benchmarks) include this.

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <array>
#include <cmath>
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/nav/NavArea.h"

namespace engine::detail {

struct DtNavMeshDeleter {
    void operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
};
struct DtNavMeshQueryDeleter {
    void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};

struct NavMeshImpl {
    static constexpr int kMaxQueryNodes = 8192;
    static constexpr int kMaxPathPolys = 2048;

    std::unique_ptr<dtNavMesh, DtNavMeshDeleter> mesh;
    // Queries change the search state inside, even those that read the mesh only.
    std::unique_ptr<dtNavMeshQuery, DtNavMeshQueryDeleter> query;
    std::array<dtPolyRef, kMaxPathPolys> pathPolys{};
};

inline const float* Ptr(const Vector3& v) {
    return &v.x;
}
inline float* Ptr(Vector3& v) {
    return &v.x;
}
inline Vector3 ToVector3(const float* p) {
    return {p[0], p[1], p[2]};
}

// Polygons carry flag bit (1 << area) so that area masks are Detour include flags.
inline void SetFilter(dtQueryFilter& filter, int areaMask, const std::array<float, NavArea::kCount>& costs) {
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    filter.setExcludeFlags(0);
    for (int i = 0; i < NavArea::kCount; ++i)
        filter.setAreaCost(i, costs[static_cast<size_t>(i)]);
}

// The mesh point nearest to `point` inside the box of the given half extents, or 0. Detour's own search
// returns the nearest point of any polygon whose bounds touch the box, which may lie well outside it.
inline dtPolyRef FindNearestInBox(const dtNavMeshQuery& query, const Vector3& point,
                                  const Vector3& halfExtents, const dtQueryFilter* filter, Vector3& nearest) {
    dtPolyRef ref = 0;
    if (dtStatusFailed(query.findNearestPoly(Ptr(point), Ptr(halfExtents), filter, &ref, Ptr(nearest))))
        return 0;
    const Vector3 d = nearest - point;
    const bool inside =
        std::abs(d.x) <= halfExtents.x && std::abs(d.y) <= halfExtents.y && std::abs(d.z) <= halfExtents.z;
    return ref && inside ? ref : 0;
}

}  // namespace engine::detail
