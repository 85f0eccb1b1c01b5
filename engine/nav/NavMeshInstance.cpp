/*
 * Turns baked tile bytes into a live Detour mesh and answers point, path and ray queries on it.
 * Create validates and copies the tiles, then derives the bounds and the search box that the
 * queries rely on. Each query builds a filter from the area mask and the current costs, finds a
 * polygon near the given point and works on from there. The query object and the polygon buffer in
 * impl_ are shared even by const methods, so path searches on one instance must not overlap.
 */
#include "engine/nav/NavMeshInstance.h"

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <fmt/format.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

#include "engine/log/Debug.h"
#include "engine/nav/detail/NavMeshImpl.h"

namespace engine {

namespace {

static_assert(sizeof(Vector3) == 3 * sizeof(float), "Vector3 is passed to Detour as float[3]");

// Detour reads a tile through offsets computed from the counts in its header and trusts them, so the
// counts are checked against the size before the tile is added.
bool CheckTileLayout(const std::vector<std::uint8_t>& tile, std::string& error) {
    if (tile.size() < sizeof(dtMeshHeader)) {
        error = fmt::format("{} bytes, shorter than a tile header", tile.size());
        return false;
    }
    dtMeshHeader h;
    // Copied out because the vector holds plain bytes, not a dtMeshHeader object.
    std::memcpy(&h, tile.data(), sizeof h);
    if (h.magic != DT_NAVMESH_MAGIC || h.version != DT_NAVMESH_VERSION) {
        error = "not a Detour tile of this version";
        return false;
    }
    // These eight counts are the ones that determine the size of a tile.
    const int counts[] = {h.vertCount,       h.polyCount,      h.maxLinkCount, h.detailMeshCount,
                          h.detailVertCount, h.detailTriCount, h.bvNodeCount,  h.offMeshConCount};
    for (int c : counts) {
        // dtAlign4 computes in int, and the limit of 16777216 keeps its arguments in range: that
        // many vertices take 12 * 16777216 = 201326592 bytes.
        if (c < 0 || c > (1 << 24)) {
            error = "negative or absurd element count";
            return false;
        }
    }
    // One term for each array of a Detour tile, each rounded up to 4 bytes. Five vertices add 5 *
    // 12 = 60 bytes and three detail triangles add 12. The sum must match exactly, because an
    // excess also means that header and data disagree.
    const size_t expected =
        static_cast<size_t>(dtAlign4(sizeof(dtMeshHeader))) + dtAlign4(sizeof(float) * 3 * h.vertCount) +
        dtAlign4(sizeof(dtPoly) * h.polyCount) + dtAlign4(sizeof(dtLink) * h.maxLinkCount) +
        dtAlign4(sizeof(dtPolyDetail) * h.detailMeshCount) + dtAlign4(sizeof(float) * 3 * h.detailVertCount) +
        dtAlign4(4 * h.detailTriCount) + dtAlign4(sizeof(dtBVNode) * h.bvNodeCount) +
        dtAlign4(sizeof(dtOffMeshConnection) * h.offMeshConCount);
    if (expected != tile.size()) {
        error = fmt::format("{} bytes where its header needs {}", tile.size(), expected);
        return false;
    }
    return true;
}

// Finds the polygon point nearest to a centre by straight distance (Detour's own nearest-polygon search
// prefers polygons under the point, which is not what "within a radius" means).
class NearestPointQuery : public dtPolyQuery {
  public:
    // Only the pointer to the centre is kept, so the point must stay alive until the search is
    // over.
    NearestPointQuery(const dtNavMeshQuery& query, const float* center) : query_(query), center_(center) {}

    // Detour may deliver the polygons of one search in several batches, so the best result lives
    // in members and carries over between calls. Squared distances suffice for comparing, and on a
    // tie the first polygon stays.
    void process(const dtMeshTile* /*tile*/, dtPoly** /*polys*/, dtPolyRef* refs, int count) override {
        for (int i = 0; i < count; ++i) {
            float closest[3];
            if (dtStatusFailed(query_.closestPointOnPoly(refs[i], center_, closest, nullptr))) continue;
            const float d = dtVdistSqr(center_, closest);
            if (d < bestDistSqr) {
                bestDistSqr = d;
                bestRef = refs[i];
                dtVcopy(best, closest);
            }
        }
    }

    // Zero is Detour's invalid reference and means that nothing was found.
    dtPolyRef bestRef = 0;
    float bestDistSqr = FLT_MAX;
    float best[3] = {0.0f, 0.0f, 0.0f};

  private:
    const dtNavMeshQuery& query_;
    const float* center_;
};

int PolyArea(const dtNavMesh& mesh, dtPolyRef ref) {
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    if (dtStatusFailed(mesh.getTileAndPolyByRef(ref, &tile, &poly))) return -1;
    return poly->getArea();
}

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

// Detour multiplies the distance crossed by the area's cost, so 3 units of kJump weigh as much as
// 6 units of an area with cost 1.
NavMeshInstance::NavMeshInstance(std::unique_ptr<detail::NavMeshImpl> impl) : impl_(std::move(impl)) {
    costs_.fill(1.0f);
    costs_[NavArea::kJump] = 2.0f;
}

// Defined here because unique_ptr needs the complete NavMeshImpl type to destroy it.
NavMeshInstance::~NavMeshInstance() = default;

// Any failure returns null with the reason in error, if given, and discards what was built so far.
// On success error is left untouched.
std::shared_ptr<NavMeshInstance> NavMeshInstance::Create(const NavMeshData& data, std::string* error) {
    auto fail = [&](std::string message) -> std::shared_ptr<NavMeshInstance> {
        if (error) *error = std::move(message);
        return nullptr;
    };
    if (data.tiles.empty()) return fail("the navigation mesh has no tiles (nothing walkable was baked)");

    auto impl = std::make_unique<detail::NavMeshImpl>();
    impl->mesh.reset(dtAllocNavMesh());
    impl->query.reset(dtAllocNavMeshQuery());
    if (!impl->mesh || !impl->query) return fail("out of memory");

    dtNavMeshParams params{};
    dtVcopy(params.orig, detail::Ptr(data.origin));
    params.tileWidth = data.tileWidth;
    params.tileHeight = data.tileHeight;
    params.maxTiles = data.maxTiles;
    params.maxPolys = data.maxPolysPerTile;
    if (dtStatusFailed(impl->mesh->init(&params))) return fail("bad tile grid");

    // Starting inverted lets the first tile replace both corners. The check for empty tiles above
    // guarantees that there is a first one.
    Vector3 lo{FLT_MAX, FLT_MAX, FLT_MAX};
    Vector3 hi{-FLT_MAX, -FLT_MAX, -FLT_MAX};
    for (size_t i = 0; i < data.tiles.size(); ++i) {
        const auto& tile = data.tiles[i];
        std::string why;
        if (!CheckTileLayout(tile, why)) return fail(fmt::format("tile {}: {}", i, why));
        // With DT_TILE_FREE_DATA the mesh owns the buffer and releases it with dtFree, so the tile
        // is copied into memory from dtAlloc and the caller's data stays untouched.
        auto* copy = static_cast<unsigned char*>(dtAlloc(static_cast<int>(tile.size()), DT_ALLOC_PERM));
        if (!copy) return fail("out of memory");
        std::memcpy(copy, tile.data(), tile.size());
        if (dtStatusFailed(
                impl->mesh->addTile(copy, static_cast<int>(tile.size()), DT_TILE_FREE_DATA, 0, nullptr))) {
            // A failed addTile has not taken ownership, so the copy is released here.
            dtFree(copy);
            return fail(fmt::format("tile {} does not fit the tile grid", i));
        }
        dtMeshHeader h;
        std::memcpy(&h, tile.data(), sizeof h);
        lo = Vector3::Min(lo, detail::ToVector3(h.bmin));
        hi = Vector3::Max(hi, detail::ToVector3(h.bmax));
    }
    if (dtStatusFailed(impl->query->init(impl->mesh.get(), detail::NavMeshImpl::kMaxQueryNodes))) {
        return fail("cannot create the query");
    }

    std::shared_ptr<NavMeshInstance> mesh(new NavMeshInstance(std::move(impl)));
    mesh->bounds_ = Bounds::FromMinMax(lo, hi);
    mesh->agentRadius_ = data.agentRadius;
    mesh->agentHeight_ = data.agentHeight;
    // An agent of radius 0.4 and height 2 gets extents of 0.8, 2 and 0.8. The minimums keep the
    // box usable for tiny agents: a radius of 0.1 gives 0.5 rather than 0.2.
    const float horizontal = std::max(data.agentRadius * 2.0f, 0.5f);
    mesh->queryExtents_ = {horizontal, std::max(data.agentHeight, 1.0f), horizontal};
    return mesh;
}

int NavMeshInstance::polygonCount() const {
    int count = 0;
    const dtNavMesh& mesh = *impl_->mesh;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        // getMaxTiles counts slots, and a slot without a tile has no header.
        if (tile && tile->header) count += tile->header->polyCount;
    }
    return count;
}

// The hit is reset first, so a false return leaves area -1 and hit false. An infinite maxDistance
// is allowed and means the whole mesh; NaN and negative values are refused.
bool NavMeshInstance::SamplePosition(Vector3 point, float maxDistance, int areaMask, NavMeshHit& hit) const {
    hit = NavMeshHit{};
    if (!Finite(point) || std::isnan(maxDistance) || maxDistance < 0.0f) return false;
    // The search box is the sphere's bounding box, cut down to the mesh so that an unlimited search stays
    // a walk over the mesh's own tiles.
    const Vector3 meshLo = bounds_.min();
    const Vector3 meshHi = bounds_.max();
    Vector3 lo = point - Vector3::one() * std::min(maxDistance, 1e9f);
    Vector3 hi = point + Vector3::one() * std::min(maxDistance, 1e9f);
    lo = Vector3::Max(lo, meshLo);
    hi = Vector3::Min(hi, meshHi);
    // Clipping leaves an inverted box when the search cannot reach the mesh. For a mesh from x 0
    // to 10, a point at x 15 with maxDistance 2 gives lo 13 and hi 10.
    if (lo.x > hi.x || lo.y > hi.y || lo.z > hi.z) return false;
    const Vector3 center = (lo + hi) * 0.5f;
    // The padding keeps the box from having zero thickness when maxDistance is 0 or the mesh is
    // flat. A clipped range of x 4 to 10 becomes centre 7 and extent 3.01.
    const Vector3 extents = (hi - lo) * 0.5f + Vector3::one() * 0.01f;

    dtQueryFilter filter;
    detail::SetFilter(filter, areaMask, costs_);
    // Distances are measured from the requested point, not from the centre of the clipped box,
    // which may have shifted.
    NearestPointQuery nearest(*impl_->query, detail::Ptr(point));
    impl_->query->queryPolygons(detail::Ptr(center), detail::Ptr(extents), &filter, &nearest);
    if (!nearest.bestRef) return false;
    const float distance = std::sqrt(nearest.bestDistSqr);
    // The box reaches further than the sphere: with maxDistance 2, its corner at offset (2, 0, 2)
    // is about 2.83 away.
    if (distance > maxDistance) return false;
    hit.position = detail::ToVector3(nearest.best);
    hit.distance = distance;
    hit.area = PolyArea(*impl_->mesh, nearest.bestRef);
    hit.hit = true;
    return true;
}

// Works in two stages: findPath yields the chain of polygons from start to end, then
// findStraightPath pulls a line tight through it and returns the corners. On a false return the
// path stays cleared.
bool NavMeshInstance::CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path) const {
    path.Clear();
    if (!Finite(source) || !Finite(target)) return false;
    dtNavMeshQuery& query = *impl_->query;
    dtQueryFilter filter;
    detail::SetFilter(filter, areaMask, costs_);

    Vector3 startPoint;
    Vector3 endPoint;
    const dtPolyRef startRef = detail::FindNearestInBox(query, source, queryExtents_, &filter, startPoint);
    const dtPolyRef endRef = detail::FindNearestInBox(query, target, queryExtents_, &filter, endPoint);
    if (!startRef || !endRef) return false;
    // These point into startPoint and endPoint, so changing end below changes endPoint.
    float* start = detail::Ptr(startPoint);
    float* end = detail::Ptr(endPoint);

    auto& polys = impl_->pathPolys;
    int polyCount = 0;
    const dtStatus status = query.findPath(startRef, endRef, start, end, &filter, polys.data(), &polyCount,
                                           detail::NavMeshImpl::kMaxPathPolys);
    if (dtStatusFailed(status) || polyCount == 0) return false;
    // When the target cannot be reached, findPath still succeeds with a chain towards the closest
    // polygon it found. The last polygon therefore tells a complete path from a partial one.
    const bool partial = polys[static_cast<size_t>(polyCount - 1)] != endRef;
    if (partial) {
        float clamped[3];
        // The end has to lie on the last polygon of the chain, so a partial path stops at the
        // point there that is closest to the target.
        query.closestPointOnPoly(polys[static_cast<size_t>(polyCount - 1)], end, clamped, nullptr);
        dtVcopy(end, clamped);
    }

    constexpr int kMaxCorners = 256;
    float corners[kMaxCorners * 3];
    int cornerCount = 0;
    query.findStraightPath(start, end, polys.data(), polyCount, corners, nullptr, nullptr, &cornerCount,
                           kMaxCorners);
    path.corners.reserve(static_cast<size_t>(cornerCount));
    for (int i = 0; i < cornerCount; ++i)
        path.corners.push_back(detail::ToVector3(corners + i * 3));
    path.status = partial ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
    return true;
}

// Returns true when the ray is blocked, not when the way is clear. A source with no polygon
// nearby, a non-finite argument or a failed Detour call also counts as blocked, with distance 0,
// area -1 and no normal.
bool NavMeshInstance::Raycast(Vector3 source, Vector3 target, int areaMask, NavMeshHit& hit) const {
    hit = NavMeshHit{};
    dtNavMeshQuery& query = *impl_->query;
    dtQueryFilter filter;
    detail::SetFilter(filter, areaMask, costs_);
    Vector3 startPoint;
    const dtPolyRef startRef =
        Finite(source) && Finite(target)
            ? detail::FindNearestInBox(query, source, queryExtents_, &filter, startPoint)
            : 0;
    float* start = detail::Ptr(startPoint);
    if (!startRef) {
        hit.position = source;
        hit.hit = true;
        return true;
    }

    dtRaycastHit ray{};
    // Detour records the crossed polygons here; the last one gives the height and area of the end
    // point.
    ray.path = impl_->pathPolys.data();
    ray.maxPath = detail::NavMeshImpl::kMaxPathPolys;
    if (dtStatusFailed(query.raycast(startRef, start, detail::Ptr(target), &filter, 0, &ray))) {
        hit.position = detail::ToVector3(start);
        hit.hit = true;
        return true;
    }
    // Detour reports the fraction travelled before a wall, or FLT_MAX when the target was reached.
    // From x 0 to x 10, a t of 0.25 ends the ray at x 2.5.
    const bool blocked = ray.t < 1.0f;
    const float t = blocked ? ray.t : 1.0f;
    float end[3];
    dtVlerp(end, start, detail::Ptr(target), t);
    // The ray runs in the xz plane; the height comes from the polygon it ended on.
    const dtPolyRef last = ray.pathCount > 0 ? ray.path[ray.pathCount - 1] : startRef;
    float onMesh[3];
    // If the polygon cannot be queried, the interpolated point is used with its unadjusted height.
    if (dtStatusFailed(query.closestPointOnPoly(last, end, onMesh, nullptr))) dtVcopy(onMesh, end);
    hit.position = detail::ToVector3(onMesh);
    // Measured in three dimensions from the snapped start, not from the source passed in.
    hit.distance = Vector3::Distance(detail::ToVector3(start), hit.position);
    hit.area = PolyArea(*impl_->mesh, last);
    hit.hit = blocked;
    if (blocked) hit.normal = detail::ToVector3(ray.hitNormal);
    return blocked;
}

void NavMeshInstance::SetAreaCost(int area, float cost) {
    // The negated comparison refuses NaN, and isfinite refuses infinity. Detour's search estimates
    // the remaining cost from straight distance, so a cost below 1 could make it overestimate and
    // miss the cheapest path.
    if (!NavArea::IsValid(area) || !(cost >= 1.0f) || !std::isfinite(cost)) {
        Debug::LogWarning(
            "NavMeshInstance::SetAreaCost: area {} cost {} ignored (areas are 0 to {}, costs at least 1)",
            area, cost, NavArea::kCount - 1);
        return;
    }
    costs_[static_cast<size_t>(area)] = cost;
    // Advances only for accepted calls, even if the cost is the same as before.
    ++costVersion_;
}

float NavMeshInstance::GetAreaCost(int area) const {
    // Zero marks an invalid area and cannot be mistaken for a stored cost, as those are at least
    // 1.
    return NavArea::IsValid(area) ? costs_[static_cast<size_t>(area)] : 0.0f;
}

}  // namespace engine
