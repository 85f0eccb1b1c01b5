#pragma once
// Queries on the navigation meshes of the loaded scenes (each scene's NavMeshSurface), for game code
// that does not hold a mesh itself. With several surfaces loaded, SamplePosition takes the nearest point
// over all of them; CalculatePath and Raycast use the surface under the source point.
//
// Areas: "Walkable" (0), "Not Walkable" (1) and "Jump" (2); masks are bit sets over area indices.

#include <string_view>

#include "engine/math/Vector3.h"
#include "engine/nav/NavArea.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshPath.h"

namespace engine {

class NavMesh {
  public:
    static constexpr int AllAreas = NavArea::kAllAreas;

    // The nearest mesh point, over the areas of areaMask, within maxDistance (straight 3D distance, may
    // be infinite) of point. False, with hit.hit false and hit.position = point, when there is none.
    static bool SamplePosition(Vector3 point, NavMeshHit& hit, float maxDistance, int areaMask);
    // True for a complete or partial path; the path is cleared (status Invalid) when there is none.
    static bool CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path);
    // True when the straight line along the surface is blocked before target (see
    // NavMeshInstance::Raycast). A source off every mesh counts as blocked at the source.
    static bool Raycast(Vector3 source, Vector3 target, NavMeshHit& hit, int areaMask);

    // The index of a named area, or -1 for a name that is not an area.
    static int GetAreaFromName(std::string_view name);
    // Cost per metre of crossing an area, on every loaded surface (also those baked later).
    static void SetAreaCost(int area, float cost);
    static float GetAreaCost(int area);
};

}  // namespace engine
