/*
 * Bakes or loads a scene's navigation mesh and publishes it with its crowd. BuildNavMesh collects
 * the input, asks the cache for a mesh, creates a crowd on it and only then replaces the current
 * pair, so a failure at any step leaves the old one in use. Awake runs the first build; OnEnable
 * and OnDisable add the surface to the list in NavWorld and take it off. The area costs live in
 * NavWorld and are copied to the mesh on each build and enable.
 */
#include "engine/nav/NavMeshSurface.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/log/Debug.h"
#include "engine/nav/NavMeshObstacleVolume.h"
#include "engine/nav/detail/NavGeometryGather.h"
#include "engine/nav/detail/NavWorld.h"

namespace engine {

ENGINE_DEFINE_ENUM(NavCollectObjects, "NavCollectObjects", {{"All", 0}, {"Children", 1}})

ENGINE_REGISTER(NavMeshSurface, "NavMeshSurface") {
    r.Field("agentRadius", &NavMeshSurface::agentRadius);
    r.Field("agentHeight", &NavMeshSurface::agentHeight);
    r.Field("agentMaxClimb", &NavMeshSurface::agentMaxClimb);
    r.Field("agentMaxSlope", &NavMeshSurface::agentMaxSlope);
    r.Field("voxelSize", &NavMeshSurface::voxelSize);
    r.Field("voxelHeight", &NavMeshSurface::voxelHeight);
    r.Field("tileSize", &NavMeshSurface::tileSize);
    r.Field("minRegionArea", &NavMeshSurface::minRegionArea);
    r.Field("collectObjects", &NavMeshSurface::collectObjects);
    r.Field("layerMask", &NavMeshSurface::layerMask);
    r.Field("requireSourceMarker", &NavMeshSurface::requireSourceMarker);
    r.Field("defaultArea", &NavMeshSurface::defaultArea);
    r.Field("maxAgents", &NavMeshSurface::maxAgents);
    r.Handler("BuildNavMesh", &NavMeshSurface::BuildNavMesh);
}

namespace {

std::filesystem::path DefaultCacheFolder() {
    // The error_code overload does not throw when the system has no usable temporary directory;
    // the working directory is used then.
    std::error_code ec;
    std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
    if (ec) temp = ".";
    return temp / "navmesh-cache";
}

// The function-local static is set up on first use, so the folder can be read or set during static
// initialisation of other sources.
std::filesystem::path& CacheFolder() {
    static std::filesystem::path folder = DefaultCacheFolder();
    return folder;
}

}  // namespace

ENGINE_ON_TEST_RESET() {
    CacheFolder() = DefaultCacheFolder();
}

void NavMeshSurface::SetCacheFolder(std::filesystem::path folder) {
    CacheFolder() = std::move(folder);
}

const std::filesystem::path& NavMeshSurface::cacheFolder() {
    return CacheFolder();
}

NavMeshSurface::~NavMeshSurface() {
    // listed_ is true only between OnEnable and OnDisable, so this covers a surface destroyed
    // while still listed and leaves no dangling entry.
    if (listed_) detail::NavWorld::RemoveSurface(*this);
}

void NavMeshSurface::ClearCodeGeometry() {
    extraSources_.clear();
    extraVolumes_.clear();
}

NavBuildSettings NavMeshSurface::buildSettings() const {
    NavBuildSettings s;
    s.agentRadius = agentRadius;
    s.agentHeight = agentHeight;
    s.agentMaxClimb = agentMaxClimb;
    s.agentMaxSlope = agentMaxSlope;
    s.cellSize = voxelSize;
    s.cellHeight = voxelHeight;
    s.tileSize = tileSize;
    s.minRegionArea = minRegionArea;
    return s;
}

// Builds a fresh input on each call and changes nothing in the surface, so it can be used to
// inspect what a bake would see.
NavBuildInput NavMeshSurface::CollectInput() const {
    NavBuildInput input;
    std::vector<GameObject*> objects;
    if (collectObjects == NavCollectObjects::Children) {
        gameObject()->CollectHierarchy(objects, false);
    } else {
        for (GameObject* root : gameObject()->scene().GetRootGameObjects())
            root->CollectHierarchy(objects, false);
    }
    detail::NavGatherOptions options;
    options.requireMarker = requireSourceMarker;
    options.defaultArea = defaultArea;
    for (GameObject* go : objects) {
        // The mask is tested per object, not per branch: a child on an included layer is gathered
        // even if its parent's layer is excluded.
        if (!layerMask.Contains(go->layer())) continue;
        for (NavMeshObstacleVolume* volume : go->GetComponents<NavMeshObstacleVolume>())
            if (volume->enabled()) input.volumes.push_back(volume->WorldVolume());
        detail::GatherColliderGeometry(*go, options, input);
    }
    // Code geometry is copied, not moved, so that later rebuilds include it again until
    // ClearCodeGeometry. It bypasses the layer and marker tests.
    input.sources.insert(input.sources.end(), extraSources_.begin(), extraSources_.end());
    input.volumes.insert(input.volumes.end(), extraVolumes_.begin(), extraVolumes_.end());
    return input;
}

bool NavMeshSurface::BuildNavMesh() {
    const NavBuildInput input = CollectInput();
    // Volumes alone are not enough: without at least one triangle source there is no floor to
    // bake.
    if (input.sources.empty()) {
        Debug::LogError("{}: nothing to bake: no static collider marked for navigation on its layers",
                        DebugPath());
        return false;
    }
    const NavMeshCache cache(cacheFolder());
    NavMeshCache::Result result = cache.LoadOrBake(input, buildSettings());
    if (!result.mesh) {
        Debug::LogError("{}: the navigation mesh cannot be baked: {}", DebugPath(), result.error);
        return false;
    }
    NavCrowd::Settings settings;
    // Zero or negative values from the inspector fields become a crowd of one agent.
    settings.maxAgents = maxAgents > 0 ? maxAgents : 1;
    // Leaves room for agents wider than the baked one, and never less than 2: a radius of 0.5
    // gives 2, a radius of 1.5 gives 3.
    settings.maxAgentRadius = std::max(2.0f, agentRadius * 2.0f);
    std::string error;
    auto crowd = NavCrowd::Create(result.mesh, settings, &error);
    if (!crowd) {
        Debug::LogError("{}: the agent crowd cannot be created: {}", DebugPath(), error);
        return false;
    }
    // The new mesh does not know costs set earlier through NavWorld, so they are copied before it
    // is published.
    const auto& costs = detail::NavWorld::areaCosts();
    for (int area = 0; area < NavArea::kCount; ++area)
        result.mesh->SetAreaCost(area, costs[static_cast<size_t>(area)]);

    // Agents must let go of the old crowd while it still exists; the assignment below destroys it.
    detail::NavWorld::DetachAgents(*this);
    // The crowd is replaced before the mesh, so the old crowd goes while mesh_ still holds the
    // mesh it was created on.
    crowd_ = std::move(crowd);
    mesh_ = std::move(result.mesh);
    lastSource_ = result.source;
    // Announced last, when mesh() and crowd() already return the new pair.
    detail::NavWorld::SurfacesChanged();
    return true;
}

void NavMeshSurface::Awake() {
    detail::NavWorld::EnsureSystem();
    // The result is ignored: after a failed first build the component lives on with a null mesh_,
    // which OnEnable checks for.
    BuildNavMesh();
}

void NavMeshSurface::OnEnable() {
    // Runs before AddSurface below, so the surface does not find itself in the list.
    for (const auto& other : detail::NavWorld::surfaces()) {
        if (other && other->gameObject()->scene() == gameObject()->scene()) {
            Debug::LogWarning("{}: a second navigation surface in the scene (the first is {}); both are used",
                              DebugPath(), other->DebugPath());
            break;
        }
    }
    // Area costs set while this surface was off.
    if (mesh_) {
        const auto& costs = detail::NavWorld::areaCosts();
        for (int area = 0; area < NavArea::kCount; ++area)
            mesh_->SetAreaCost(area, costs[static_cast<size_t>(area)]);
    }
    detail::NavWorld::AddSurface(*this);
    listed_ = true;
}

void NavMeshSurface::OnDisable() {
    detail::NavWorld::RemoveSurface(*this);
    listed_ = false;
}

void NavMeshSurface::OnDestroy() {
    // As in BuildNavMesh, agents are detached before their crowd is destroyed.
    detail::NavWorld::DetachAgents(*this);
    crowd_.reset();
}

}  // namespace engine
