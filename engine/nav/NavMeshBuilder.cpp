/*
 * Bakes triangle sources and area volumes into Detour tile data with Recast. Build validates the
 * input, flattens it into one triangle list, converts the settings from world units to cells and
 * runs BuildTile over a grid of tiles in x and z. BuildTile takes the triangles near its tile
 * through heightfield, regions, contours and polygons, each stage feeding the next. A stage that
 * fails ends the whole bake with a message, while a tile with nothing walkable is just left out.
 * Areas are shifted by one on the way into Recast and shifted back before Detour packs them.
 */
#include "engine/nav/NavMeshBuilder.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <fmt/format.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>

namespace engine {

namespace {

// Recast reserves area 0 for "not walkable"; our area a is Recast area a + 1.
unsigned char ToRecastArea(int area) {
    // Jump, index 2, becomes 3. Not Walkable, index 1, needs its own case: shifted it would be 2,
    // and Recast takes any area other than 0 as walkable.
    return area == NavArea::kNotWalkable ? RC_NULL_AREA : static_cast<unsigned char>(area + 1);
}

// Collects Recast's error messages so that BuildTile can add them to the name of the step that
// failed. Timers are switched off; warnings and progress messages are dropped.
class BuildContext : public rcContext {
  public:
    BuildContext() : rcContext(true) { enableTimer(false); }
    std::string errors;

  protected:
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        if (category != RC_LOG_ERROR) return;
        if (!errors.empty()) errors += "; ";
        errors.append(msg, static_cast<size_t>(len));
    }
};

// Objects from Recast's rcAlloc functions must go back through the matching rcFree function. These
// deleters let unique_ptr do that on each early return of BuildTile.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourDeleter {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshDeleter {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailDeleter {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// All sources flattened into one triangle soup with a Recast area per triangle.
struct Soup {
    std::vector<float> verts;
    std::vector<int> tris;
    std::vector<unsigned char> areas;
    std::vector<float> triBounds;  // min x, min z, max x, max z per triangle
    // The bounds start inside out, so the first triangle sets both ends.
    Vector3 lo{FLT_MAX, FLT_MAX, FLT_MAX};
    Vector3 hi{-FLT_MAX, -FLT_MAX, -FLT_MAX};
};

// Uses the indices unchecked, so Validate must have passed the input first. The bounds grow by
// triangles, not by vertices, so a vertex no triangle uses does not widen the tile grid.
Soup Flatten(const NavBuildInput& input, const NavBuildSettings& settings) {
    Soup soup;
    // A slope limit of 45 degrees gives about 0.707: a unit normal with y 0.8 is walkable, one
    // with y 0.6 is too steep.
    const float walkableNormalY = std::cos(settings.agentMaxSlope / 180.0f * static_cast<float>(M_PI));
    for (const NavMeshSource& source : input.sources) {
        // Taken before this source's vertices are added. After a source of 4 vertices, index 2 of
        // the next one becomes 6.
        const int base = static_cast<int>(soup.verts.size() / 3);
        for (Vector3 v : source.vertices) {
            soup.verts.insert(soup.verts.end(), {v.x, v.y, v.z});
        }
        for (size_t t = 0; t + 2 < source.indices.size(); t += 3) {
            const Vector3 a = source.vertices[static_cast<size_t>(source.indices[t])];
            const Vector3 b = source.vertices[static_cast<size_t>(source.indices[t + 1])];
            const Vector3 c = source.vertices[static_cast<size_t>(source.indices[t + 2])];
            const Vector3 n = Vector3::Cross(b - a, c - a).normalized();
            soup.tris.insert(soup.tris.end(), {base + source.indices[t], base + source.indices[t + 1],
                                               base + source.indices[t + 2]});
            // Winding matters: a triangle wound the other way has its normal pointing down and is
            // not walkable. Such triangles stay in the soup, since they still block the agent as
            // walls and ceilings.
            soup.areas.push_back(n.y > walkableNormalY ? ToRecastArea(source.area) : RC_NULL_AREA);
            const Vector3 tlo = Vector3::Min(a, Vector3::Min(b, c));
            const Vector3 thi = Vector3::Max(a, Vector3::Max(b, c));
            soup.triBounds.insert(soup.triBounds.end(), {tlo.x, tlo.z, thi.x, thi.z});
            soup.lo = Vector3::Min(soup.lo, tlo);
            soup.hi = Vector3::Max(soup.hi, thi);
        }
    }
    return soup;
}

// Holds references to locals of Build, so it must not outlive that call. The two scratch vectors
// are shared by all tiles to reuse their memory, which means tiles cannot be built in parallel
// with one job.
struct TileJob {
    const Soup& soup;
    const NavBuildInput& input;
    const NavBuildSettings& settings;
    const rcConfig& base;
    std::vector<int>& tileTris;  // scratch
    std::vector<unsigned char>& tileAreas;
};

// Bakes one tile; returns an empty vector for a tile with nothing walkable, nullopt on failure.
std::optional<std::vector<std::uint8_t>> BuildTile(const TileJob& job, int tx, int tz, BuildContext& ctx,
                                                   std::string& error) {
    rcConfig cfg = job.base;
    const float tileWorld = static_cast<float>(cfg.tileSize) * cfg.cs;
    const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
    // The border makes neighbouring tiles overlap, so that both see the same geometry at their
    // shared edge. With 64 cells of 0.25 and a border of 5 cells, tile 1 runs from 14.75 to 33.25
    // past the soup's low corner instead of 16 to 32.
    cfg.bmin[0] = job.soup.lo.x + static_cast<float>(tx) * tileWorld - border;
    cfg.bmin[2] = job.soup.lo.z + static_cast<float>(tz) * tileWorld - border;
    cfg.bmax[0] = job.soup.lo.x + static_cast<float>(tx + 1) * tileWorld + border;
    cfg.bmax[2] = job.soup.lo.z + static_cast<float>(tz + 1) * tileWorld + border;

    job.tileTris.clear();
    job.tileAreas.clear();
    const size_t triCount = job.soup.areas.size();
    for (size_t t = 0; t < triCount; ++t) {
        const float* b = &job.soup.triBounds[t * 4];
        // Compares bounds in x and z, touching included. A triangle that reaches over several
        // tiles goes into each of them.
        if (b[0] > cfg.bmax[0] || b[2] < cfg.bmin[0] || b[1] > cfg.bmax[2] || b[3] < cfg.bmin[2]) continue;
        job.tileTris.insert(job.tileTris.end(), job.soup.tris.begin() + static_cast<std::ptrdiff_t>(t * 3),
                            job.soup.tris.begin() + static_cast<std::ptrdiff_t>(t * 3 + 3));
        job.tileAreas.push_back(job.soup.areas[t]);
    }
    // An empty vector means nothing to store; nullopt is kept for failures, which stop the bake.
    if (job.tileAreas.empty()) return std::vector<std::uint8_t>{};

    auto fail = [&](const char* step) -> std::optional<std::vector<std::uint8_t>> {
        error = fmt::format("tile ({}, {}): {} failed{}{}", tx, tz, step, ctx.errors.empty() ? "" : ": ",
                            ctx.errors);
        return std::nullopt;
    };

    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
    if (!solid ||
        !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        return fail("creating the heightfield");
    }
    if (!rcRasterizeTriangles(&ctx, job.soup.verts.data(), static_cast<int>(job.soup.verts.size() / 3),
                              job.tileTris.data(), job.tileAreas.data(),
                              static_cast<int>(job.tileAreas.size()), *solid, cfg.walkableClimb)) {
        return fail("rasterising");
    }
    // The first filter adds walkable spans, such as a low kerb above walkable ground; the other
    // two take away ledges and places without headroom. Run last, it could bring back spans they
    // had removed.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactDeleter> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) {
        return fail("compacting the heightfield");
    }
    // No later stage reads it, so its memory is released before the rest is built.
    solid.reset();

    // Volumes first, so that the erosion below keeps agents a radius away from obstacles too.
    const float margin = 2.0f * cfg.ch;
    std::vector<float> footprint;
    // Volumes change walkable cells only, so they cannot open up steep ground. Where two overlap
    // the later one wins, except that cells already marked not walkable stay so.
    for (const NavVolume& volume : job.input.volumes) {
        footprint.clear();
        for (Vector3 p : volume.footprint)
            footprint.insert(footprint.end(), {p.x, 0.0f, p.z});
        // Heights are rounded to cells, so the range is widened by two cell heights at each end:
        // with cells of 0.2, a volume from 0 to 1 marks -0.4 to 1.4.
        rcMarkConvexPolyArea(&ctx, footprint.data(), static_cast<int>(volume.footprint.size()),
                             volume.minY - margin, volume.maxY + margin, ToRecastArea(volume.area), *chf);
    }
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return fail("eroding by the agent radius");
    // Region building grows its regions from this field, so it has to come first. It is also given
    // the border size, to keep the overlap cells out of the regions.
    if (!rcBuildDistanceField(&ctx, *chf)) return fail("building the distance field");
    if (!rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) {
        return fail("building regions");
    }

    std::unique_ptr<rcContourSet, ContourDeleter> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours)) {
        return fail("tracing contours");
    }
    // Walkable ground may lie in the border alone or be dropped as too small; the tile is then
    // empty, not failed.
    if (contours->nconts == 0) return std::vector<std::uint8_t>{};
    std::unique_ptr<rcPolyMesh, PolyMeshDeleter> pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *pmesh)) {
        return fail("building polygons");
    }
    std::unique_ptr<rcPolyMeshDetail, DetailDeleter> dmesh(rcAllocPolyMeshDetail());
    if (!dmesh ||
        !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh)) {
        return fail("building the detail mesh");
    }
    if (pmesh->npolys == 0) return std::vector<std::uint8_t>{};
    // Detour indexes the vertices of a tile with 16 bits and refuses this many. Checking here
    // gives a message that tells the user what to change.
    if (pmesh->nverts >= 0xffff)
        return fail("packing (too many vertices in one tile; use a smaller tile size)");

    std::vector<unsigned short> flags(static_cast<size_t>(pmesh->npolys));
    for (int i = 0; i < pmesh->npolys; ++i) {
        // Undoes ToRecastArea and gives each polygon the bit of its area: Recast area 3 is index 2
        // again and gets flag 4, so an area mask can be tested against the flags directly. The
        // flags are 16 bits wide, which limits the area indices to 0 to 15.
        const int area = pmesh->areas[i] - 1;
        pmesh->areas[i] = static_cast<unsigned char>(area);
        flags[static_cast<size_t>(i)] = static_cast<unsigned short>(1u << area);
    }

    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = flags.data();
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    // Detour wants these three in world units, unlike the cell counts in cfg.
    params.walkableHeight = job.settings.agentHeight;
    params.walkableRadius = job.settings.agentRadius;
    params.walkableClimb = job.settings.agentMaxClimb;
    params.tileX = tx;
    // Detour's second tile axis is our z.
    params.tileY = tz;
    params.tileLayer = 0;
    // Taken from the polygon mesh and not from cfg, whose bounds still include the border. Recast
    // has already cut it off here, and the vertices are relative to this corner.
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return fail("packing the Detour tile");
    std::vector<std::uint8_t> tile(data, data + size);
    // Detour allocated the block, so it must be released with dtFree; the tile returned is a copy.
    dtFree(data);
    return tile;
}

// The smallest power of two not below v: 5 gives 8, 8 stays 8, and 0 or 1 gives 1.
unsigned NextPow2(unsigned v) {
    unsigned p = 1;
    while (p < v)
        p <<= 1;
    return p;
}

// Rounds down, which is exact for the powers of two from NextPow2: 8 gives 3, 1 gives 0.
int Log2(unsigned v) {
    int r = 0;
    while (v > 1) {
        v >>= 1;
        ++r;
    }
    return r;
}

}  // namespace

// Returns the first problem found, or an empty string. Flatten and BuildTile rely on these checks
// for their indexing and do not repeat them.
std::string NavMeshBuilder::Validate(const NavBuildInput& input, const NavBuildSettings& s) {
    auto positive = [](float v) { return std::isfinite(v) && v > 0.0f; };
    // The comparisons are written as negated conditions so that NaN, for which each comparison is
    // false, is refused too.
    if (!positive(s.agentRadius) || !positive(s.agentHeight) || !(s.agentMaxClimb >= 0.0f) ||
        !(s.agentMaxSlope > 0.0f && s.agentMaxSlope < 90.0f) || !positive(s.cellSize) ||
        !positive(s.cellHeight) || s.tileSize < 16 || s.tileSize > 1024) {
        return "bad settings: agent radius, height, cell sizes must be positive, slope within (0, 90) "
               "degrees, "
               "tile size 16 to 1024 cells";
    }
    for (size_t i = 0; i < input.sources.size(); ++i) {
        const NavMeshSource& source = input.sources[i];
        if (!NavArea::IsValid(source.area))
            return fmt::format("source {}: area {} out of range", i, source.area);
        if (source.indices.size() % 3 != 0) {
            return fmt::format("source {}: {} indices is not a whole number of triangles", i,
                               source.indices.size());
        }
        for (size_t v = 0; v < source.vertices.size(); ++v) {
            if (!Finite(source.vertices[v])) return fmt::format("source {}: vertex {} is not finite", i, v);
        }
        for (size_t k = 0; k < source.indices.size(); ++k) {
            const int index = source.indices[k];
            if (index < 0 || static_cast<size_t>(index) >= source.vertices.size()) {
                return fmt::format("source {}: triangle {} uses vertex {} of {}", i, k / 3, index,
                                   source.vertices.size());
            }
        }
    }
    for (size_t i = 0; i < input.volumes.size(); ++i) {
        const NavVolume& volume = input.volumes[i];
        if (!NavArea::IsValid(volume.area))
            return fmt::format("volume {}: area {} out of range", i, volume.area);
        if (volume.footprint.size() < 3) return fmt::format("volume {}: footprint needs 3 or more points", i);
        // Equal heights are accepted: the margin in BuildTile still gives a flat volume some
        // thickness.
        if (!std::isfinite(volume.minY) || !std::isfinite(volume.maxY) || volume.minY > volume.maxY) {
            return fmt::format("volume {}: bad height range [{}, {}]", i, volume.minY, volume.maxY);
        }
        for (Vector3 p : volume.footprint) {
            if (!Finite(p)) return fmt::format("volume {}: footprint point is not finite", i);
        }
    }
    return {};
}

std::optional<NavMeshData> NavMeshBuilder::Build(const NavBuildInput& input, const NavBuildSettings& s,
                                                 std::string* error) {
    auto fail = [&](std::string message) -> std::optional<NavMeshData> {
        if (error) *error = std::move(message);
        return std::nullopt;
    };
    if (std::string problem = Validate(input, s); !problem.empty()) return fail(std::move(problem));
    const Soup soup = Flatten(input, s);
    // There is one area per triangle, walkable or not, so this catches missing geometry; geometry
    // that is all too steep is reported at the end.
    if (soup.areas.empty()) return fail("no triangles to bake");

    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Height and radius round up and climb rounds down, so the agent is not sent where it does not
    // fit. With cells 0.2 high, a height of 1.9 becomes 10 cells and a climb of 0.5 becomes 2.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(s.edgeMaxLength / cfg.cs);
    cfg.maxSimplificationError = s.edgeMaxError;
    // Square world units to cells: an area of 2 with cells of 0.25 is 32 cells.
    cfg.minRegionArea = static_cast<int>(s.minRegionArea / (cfg.cs * cfg.cs));
    cfg.mergeRegionArea = static_cast<int>(s.mergeRegionArea / (cfg.cs * cfg.cs));
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.tileSize = s.tileSize;
    // Wide enough for the erosion by the agent radius, plus three cells, so that what happens at
    // the outer rim does not reach the tile itself. A radius of 2 cells gives 5, and a 64 cell
    // tile is then built 74 cells wide.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.tileSize + cfg.borderSize * 2;
    // Recast takes either 0, which turns the extra height samples off, or at least 0.9 cells.
    cfg.detailSampleDist = s.detailSampleDistance < 0.9f ? 0.0f : cfg.cs * s.detailSampleDistance;
    cfg.detailSampleMaxError = cfg.ch * s.detailSampleMaxError;
    // Just the y range is set here, with an agent's height to spare; BuildTile fills in x and z
    // for its tile.
    cfg.bmin[1] = soup.lo.y - s.agentHeight;
    cfg.bmax[1] = soup.hi.y + s.agentHeight;

    const float tileWorld = static_cast<float>(cfg.tileSize) * cfg.cs;
    // Rounded up to cover the last partial tile: 40 units over tiles of 16 make 3. A soup with no
    // extent on an axis still gets one.
    const int tilesX = std::max(1, static_cast<int>(std::ceil((soup.hi.x - soup.lo.x) / tileWorld)));
    const int tilesZ = std::max(1, static_cast<int>(std::ceil((soup.hi.z - soup.lo.z) / tileWorld)));
    // 32-bit polygon references: 22 bits between tile and polygon index, the rest is the salt.
    const int tileBits = Log2(NextPow2(static_cast<unsigned>(tilesX * tilesZ)));
    // At the cap of 16384 tiles, 14 of the 22 bits name the tile and 8 are left, or 256 polygons
    // per tile.
    if (static_cast<long>(tilesX) * tilesZ > (1 << 14)) {
        return fail(
            fmt::format("{} by {} tiles is too many; raise the tile size or the cell size", tilesX, tilesZ));
    }

    NavMeshData data;
    // BuildTile lays its grid from the same corner, so tile coordinates and world positions agree.
    data.origin = {soup.lo.x, soup.lo.y, soup.lo.z};
    data.tileWidth = tileWorld;
    data.tileHeight = tileWorld;
    // 5 by 3 tiles round up to 16, which takes 4 bits and leaves 18, or 262144 polygons per tile.
    data.maxTiles = 1 << tileBits;
    data.maxPolysPerTile = 1 << (22 - tileBits);
    data.agentRadius = s.agentRadius;
    data.agentHeight = s.agentHeight;
    data.agentMaxClimb = s.agentMaxClimb;

    BuildContext ctx;
    std::vector<int> tileTris;
    std::vector<unsigned char> tileAreas;
    const TileJob job{soup, input, s, cfg, tileTris, tileAreas};
    for (int tz = 0; tz < tilesZ; ++tz) {
        for (int tx = 0; tx < tilesX; ++tx) {
            std::string why;
            auto tile = BuildTile(job, tx, tz, ctx, why);
            // One failed tile gives up the whole bake, so the caller does not get a mesh with a
            // hole in it.
            if (!tile) return fail(std::move(why));
            if (!tile->empty()) data.tiles.push_back(std::move(*tile));
        }
    }
    if (data.tiles.empty()) return fail("nothing walkable: no surface fits the agent");
    return data;
}

}  // namespace engine
