#pragma once
// The navigation components of the running scenes, kept for the frame step and the static queries:
// the enabled surfaces in enable order and every awakened agent. Lists change on enable, disable and
// destruction, in constant time.

#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavArea.h"

namespace engine {
class NavMeshAgent;
class NavMeshSurface;
}  // namespace engine

namespace engine::detail {

class NavWorld {
  public:
    // Registers the navigation system with the frame, once.
    static void EnsureSystem();

    static void AddSurface(NavMeshSurface& surface);
    static void RemoveSurface(NavMeshSurface& surface);
    // Takes every agent off this surface's crowd (before the crowd is replaced or goes).
    static void DetachAgents(NavMeshSurface& surface);
    // Changes whenever a surface comes, goes or gets a new mesh.
    static int surfaceVersion();
    // Called on each such change: enabled agents off a mesh try to join one.
    static void SurfacesChanged();
    static const std::vector<Ref<NavMeshSurface>>& surfaces();

    // The enabled surface with a mesh point nearest to position within maxDistance, or null.
    static NavMeshSurface* SurfaceNear(Vector3 position, float maxDistance, int areaMask);
    // The surface whose mesh holds a point within its query box of position, or null.
    static NavMeshSurface* SurfaceUnder(Vector3 position, int areaMask);

    static void AddAgent(NavMeshAgent& agent);
    static void RemoveAgent(NavMeshAgent& agent);
    static int agentCount();

    static std::array<float, NavArea::kCount>& areaCosts();

    // One frame of navigation: every enabled agent, every crowd by dt, every transform.
    static void Step(float dt);
    static void Reset();
};

}  // namespace engine::detail
