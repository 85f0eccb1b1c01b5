#pragma once
// Baked navigation meshes kept on disk, one file per input, named by a hash of the geometry, the volumes
// and the settings, so that a scene whose geometry has not changed loads its mesh without baking.
// A cache file that cannot be read back (truncated, damaged, another version) is reported as a warning
// and replaced by a fresh bake.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/nav/NavBuildInput.h"
#include "engine/nav/NavBuildSettings.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshInstance.h"

namespace engine {

class NavMeshCache {
  public:
    explicit NavMeshCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // Changes with any vertex, index, area, volume or setting (and with the cache format).
    static std::uint64_t Key(const NavBuildInput& input, const NavBuildSettings& settings);
    std::filesystem::path PathFor(std::uint64_t key) const;

    // Nothing for a missing file; nothing and a logged warning for a file that does not load.
    std::optional<NavMeshData> Load(std::uint64_t key) const;
    // Writes through a temporary file and a rename, so a crash never leaves half a file. Logs failures.
    bool Store(std::uint64_t key, const NavMeshData& data) const;

    enum class Source { Cache, Baked };
    struct Result {
        std::shared_ptr<NavMeshInstance> mesh;  // null when the bake failed (see error)
        Source source = Source::Baked;
        std::string error;
    };
    // The cached mesh for this input, or a fresh bake that is then stored.
    Result LoadOrBake(const NavBuildInput& input, const NavBuildSettings& settings) const;

    const std::filesystem::path& folder() const { return folder_; }

  private:
    std::filesystem::path folder_;
};

}  // namespace engine
