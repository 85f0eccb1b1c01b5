#pragma once
// A loaded navigation mesh and the queries on it: nearest point, paths and rays along the surface.
// Area costs set here apply to paths found by CalculatePath and by every crowd on this mesh.
// Queries are for the main thread (they share one search buffer).

#include <array>
#include <memory>
#include <string>

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavArea.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshPath.h"

namespace engine {

namespace detail {
struct NavMeshImpl;
}

class NavMeshInstance {
  public:
    // Loads baked data. On bad data logs nothing and returns null, with the reason in `error`.
    static std::shared_ptr<NavMeshInstance> Create(const NavMeshData& data, std::string* error = nullptr);

    ~NavMeshInstance();
    NavMeshInstance(const NavMeshInstance&) = delete;
    NavMeshInstance& operator=(const NavMeshInstance&) = delete;

    // The nearest point of the mesh, over the areas of areaMask, within maxDistance (straight 3D distance)
    // of point. maxDistance may be infinite. Returns hit.hit.
    bool SamplePosition(Vector3 point, float maxDistance, int areaMask, NavMeshHit& hit) const;

    // The shortest path (by area cost) between the mesh points nearest to source and target (each searched
    // within the query extents). Returns true for a complete or partial path.
    bool CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path) const;

    // Walks a straight line along the surface from the mesh point nearest to source towards target.
    // Returns true when the line is blocked before target (hit describes where); false when target is
    // reached (hit.position = target projected to the mesh). A source off the mesh counts as blocked at
    // the source.
    bool Raycast(Vector3 source, Vector3 target, int areaMask, NavMeshHit& hit) const;

    // Cost per metre of crossing an area; at least 1 (A* needs costs no lower than distance).
    void SetAreaCost(int area, float cost);
    float GetAreaCost(int area) const;
    // Changes whenever an area cost does, so that crowds can refresh their filters.
    int areaCostVersion() const { return costVersion_; }
    const std::array<float, NavArea::kCount>& areaCosts() const { return costs_; }

    // Half size of the box searched around a point to put it on the mesh (paths, rays, agents).
    Vector3 queryExtents() const { return queryExtents_; }
    void SetQueryExtents(Vector3 halfExtents) { queryExtents_ = halfExtents; }

    Bounds bounds() const { return bounds_; }
    int polygonCount() const;
    float agentRadius() const { return agentRadius_; }
    float agentHeight() const { return agentHeight_; }

    // The Detour objects, for the crowd inside engine/nav.
    detail::NavMeshImpl& impl() const { return *impl_; }

  private:
    explicit NavMeshInstance(std::unique_ptr<detail::NavMeshImpl> impl);

    std::unique_ptr<detail::NavMeshImpl> impl_;
    std::array<float, NavArea::kCount> costs_{};
    int costVersion_ = 0;
    Vector3 queryExtents_;
    Bounds bounds_;
    float agentRadius_ = 0.0f;
    float agentHeight_ = 0.0f;
};

}  // namespace engine
