#pragma once
// Bakes a tiled navigation mesh from triangle sources with Recast and packs it for Detour.
//
// Walkable: triangles of a walkable area no steeper than the agent's slope, with room for the agent's
// height above them, kept the agent's radius away from walls, ledges and obstacle volumes. Volumes are
// applied before that shrinking (see NavBuildInput.h).

#include <optional>
#include <string>

#include "engine/nav/NavBuildInput.h"
#include "engine/nav/NavBuildSettings.h"
#include "engine/nav/NavMeshData.h"

namespace engine {

class NavMeshBuilder {
  public:
    // Returns the baked mesh, or nothing with the reason in `error` (bad input names the source and the
    // triangle or volume). An input with no walkable surface is an error too.
    static std::optional<NavMeshData> Build(const NavBuildInput& input, const NavBuildSettings& settings,
                                            std::string* error = nullptr);

    // Checks what Build would refuse before any work is done; empty when the input is usable.
    static std::string Validate(const NavBuildInput& input, const NavBuildSettings& settings);
};

}  // namespace engine
