/*
 * Reduces an oriented box to an upright prism: a convex footprint on the xz plane plus a height
 * range. A tilted box is therefore enclosed, not matched exactly.
 */
#include <algorithm>
#include <array>

#include "engine/nav/NavBuildInput.h"

namespace engine {

namespace {

// Positive when o, a, b turn from +x towards +z, zero when they are collinear or two coincide.
float Cross2(Vector3 o, Vector3 a, Vector3 b) {
    return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
}

// Andrew's monotone chain over the xz plane.
std::vector<Vector3> ConvexHullXZ(std::vector<Vector3> points) {
    std::sort(points.begin(), points.end(),
              [](Vector3 a, Vector3 b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
    std::vector<Vector3> hull(points.size() * 2);
    size_t k = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        // Popping on zero also drops duplicates and points along an edge: an upright box projects
        // to four coincident pairs and ends with four points.
        while (k >= 2 && Cross2(hull[k - 2], hull[k - 1], points[i]) <= 0.0f)
            --k;
        hull[k++] = points[i];
    }
    // Walks back for the other side; lower keeps the finished first chain from being popped.
    for (size_t i = points.size() - 1, lower = k + 1; i > 0; --i) {
        while (k >= lower && Cross2(hull[k - 2], hull[k - 1], points[i - 1]) <= 0.0f)
            --k;
        hull[k++] = points[i - 1];
    }
    // The second pass ends on the starting point again, so the last entry is dropped.
    hull.resize(k > 1 ? k - 1 : k);
    return hull;
}

}  // namespace

NavVolume NavVolume::FromBox(Vector3 center, Vector3 halfExtents, Quaternion rotation, int area) {
    std::vector<Vector3> corners;
    corners.reserve(8);
    NavVolume volume;
    volume.area = area;
    volume.minY = center.y;
    volume.maxY = center.y;
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i pick the signs of x, y and z: i = 5 gives +x, -y, +z.
        const Vector3 local{(i & 1) ? halfExtents.x : -halfExtents.x,
                            (i & 2) ? halfExtents.y : -halfExtents.y,
                            (i & 4) ? halfExtents.z : -halfExtents.z};
        const Vector3 corner = center + rotation * local;
        volume.minY = std::min(volume.minY, corner.y);
        volume.maxY = std::max(volume.maxY, corner.y);
        corners.push_back({corner.x, 0.0f, corner.z});
    }
    volume.footprint = ConvexHullXZ(std::move(corners));
    return volume;
}

}  // namespace engine
