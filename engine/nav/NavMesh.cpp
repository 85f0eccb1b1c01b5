/*
 * Answers navigation queries by passing them to the surfaces registered in detail::NavWorld.
 * SamplePosition compares the results of all built surfaces, while path and ray queries pick one
 * surface by their source point and run wholly on it, so a path does not continue onto another
 * surface. Area costs are kept in a NavWorld table and copied to the built meshes on each change.
 */
#include "engine/nav/NavMesh.h"

#include <cmath>
#include <limits>

#include "engine/log/Debug.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/detail/NavWorld.h"

namespace engine {

bool NavMesh::SamplePosition(Vector3 point, NavMeshHit& hit, float maxDistance, int areaMask) {
    hit = NavMeshHit{};
    hit.position = point;
    float best = std::numeric_limits<float>::infinity();
    for (const auto& ref : detail::NavWorld::surfaces()) {
        const NavMeshSurface* surface = ref.get();
        if (!surface || !surface->mesh()) continue;
        NavMeshHit candidate;
        // Strictly nearer, so on a tie the surface listed first wins.
        if (surface->mesh()->SamplePosition(point, maxDistance, areaMask, candidate) &&
            candidate.distance < best) {
            best = candidate.distance;
            hit = candidate;
        }
    }
    return hit.hit;
}

bool NavMesh::CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path) {
    // Cleared before the lookup, so a source with no surface under it does not leave the caller
    // with an old path.
    path.Clear();
    NavMeshSurface* surface = detail::NavWorld::SurfaceUnder(source, areaMask);
    return surface && surface->mesh()->CalculatePath(source, target, areaMask, path);
}

bool NavMesh::Raycast(Vector3 source, Vector3 target, NavMeshHit& hit, int areaMask) {
    NavMeshSurface* surface = detail::NavWorld::SurfaceUnder(source, areaMask);
    if (!surface) {
        hit = NavMeshHit{};
        hit.position = source;
        hit.hit = true;
        return true;
    }
    return surface->mesh()->Raycast(source, target, areaMask, hit);
}

int NavMesh::GetAreaFromName(std::string_view name) {
    if (name == "Walkable") return NavArea::kWalkable;
    if (name == "Not Walkable") return NavArea::kNotWalkable;
    if (name == "Jump") return NavArea::kJump;
    return -1;
}

void NavMesh::SetAreaCost(int area, float cost) {
    // Detour's search uses straight distance as its lower estimate of the way left; costs below 1
    // would break that and could give worse paths.
    if (!NavArea::IsValid(area) || !std::isfinite(cost) || !(cost >= 1.0f)) {
        Debug::LogWarning(
            "NavMesh::SetAreaCost: area {} cost {} ignored (areas are 0 to {}, costs at least 1)", area, cost,
            NavArea::kCount - 1);
        return;
    }
    detail::NavWorld::areaCosts()[static_cast<size_t>(area)] = cost;
    for (const auto& ref : detail::NavWorld::surfaces())
        if (ref && ref->mesh()) ref->mesh()->SetAreaCost(area, cost);
}

float NavMesh::GetAreaCost(int area) {
    return NavArea::IsValid(area) ? detail::NavWorld::areaCosts()[static_cast<size_t>(area)] : 0.0f;
}

}  // namespace engine
