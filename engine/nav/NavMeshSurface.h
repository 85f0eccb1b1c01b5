#pragma once
// The navigation mesh of one scene. On Awake it gathers the scene's static geometry marked for
// navigation, loads the matching baked mesh from the cache folder or bakes it (and stores it there), and
// creates the crowd that the scene's NavMeshAgents move in.
//
// What is gathered, from the objects under this one or from the whole scene (collectObjects), on layers
// in layerMask, active objects only:
//   - enabled, solid box, sphere, capsule and mesh colliders with no Rigidbody on or above their object,
//     under an enabled NavMeshSourceMarker, or every such collider when requireSourceMarker is false
//     (then of defaultArea). The nearest marker's area applies; a marker flagged as an obstacle (or of
//     the not-walkable area) makes its colliders blocking volumes too (NavVolume), so their interiors
//     and roofs are never walkable and agents keep their radius away from them;
//   - every enabled NavMeshObstacleVolume;
//   - sources and volumes given in code with AddSource / AddVolume (before Awake, or followed by
//     BuildNavMesh).
// There should be one surface per scene; a second one in a scene is used too, with a warning.

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/nav/NavBuildInput.h"
#include "engine/nav/NavBuildSettings.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMeshCache.h"
#include "engine/nav/NavMeshInstance.h"

namespace engine {

enum class NavCollectObjects { All, Children };
ENGINE_DECLARE_ENUM(NavCollectObjects);

class NavMeshSurface : public Behaviour {
    ENGINE_CLASS(NavMeshSurface, Behaviour)

  public:
    ~NavMeshSurface() override;

    // The agent the mesh is baked for, and the voxel resolution.
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.0f;
    float voxelSize = 0.2f;
    float voxelHeight = 0.1f;
    int tileSize = 64;
    float minRegionArea = 2.0f;

    NavCollectObjects collectObjects = NavCollectObjects::All;
    LayerMask layerMask = LayerMask::Everything();
    bool requireSourceMarker = true;
    int defaultArea = NavArea::kWalkable;
    // Enabled agents the crowd holds at once; more are kept off the mesh with a warning.
    int maxAgents = 1024;

    // Geometry given in code, baked with what is gathered from the scene.
    void AddSource(NavMeshSource source) { extraSources_.push_back(std::move(source)); }
    void AddVolume(NavVolume volume) { extraVolumes_.push_back(std::move(volume)); }
    void ClearCodeGeometry();

    // Gathers, loads or bakes and replaces the mesh; agents on the old mesh move to the new one. Logs an
    // error naming this surface and returns false when nothing usable comes out (the old mesh is kept).
    bool BuildNavMesh();
    // What BuildNavMesh would bake from (no baking).
    NavBuildInput CollectInput() const;
    NavBuildSettings buildSettings() const;

    // Null before a successful bake.
    const std::shared_ptr<NavMeshInstance>& mesh() const { return mesh_; }
    NavCrowd* crowd() const { return crowd_.get(); }
    // Whether the last successful build came from the cache or a fresh bake.
    std::optional<NavMeshCache::Source> lastBuildSource() const { return lastSource_; }

    // Where baked meshes are kept (the app sets a folder in its data folder; until then, and after a
    // test reset, a folder under the system's temporary directory).
    static void SetCacheFolder(std::filesystem::path folder);
    static const std::filesystem::path& cacheFolder();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    std::vector<NavMeshSource> extraSources_;
    std::vector<NavVolume> extraVolumes_;
    std::shared_ptr<NavMeshInstance> mesh_;
    std::unique_ptr<NavCrowd> crowd_;
    std::optional<NavMeshCache::Source> lastSource_;
    bool listed_ = false;
};

}  // namespace engine
