#pragma once
// A baked navigation mesh as plain bytes: the tile grid and each tile's Detour data. This is what the
// baker produces, the cache stores on disk and NavMeshInstance::Create loads.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

struct NavMeshData {
    Vector3 origin;  // corner of tile (0, 0)
    float tileWidth = 0.0f;
    float tileHeight = 0.0f;
    int maxTiles = 0;
    int maxPolysPerTile = 0;
    // The agent the mesh was baked for (queries size their search boxes from it).
    float agentRadius = 0.0f;
    float agentHeight = 0.0f;
    float agentMaxClimb = 0.0f;
    std::vector<std::vector<std::uint8_t>> tiles;

    std::vector<std::uint8_t> Serialize(std::uint64_t key) const;
    // Reads what Serialize wrote. Fails, with the reason in `error`, on a wrong magic, version or key,
    // on a checksum mismatch and on any size that does not fit the bytes.
    static std::optional<NavMeshData> Deserialize(std::span<const std::uint8_t> bytes,
                                                  std::uint64_t expectedKey, std::string* error);
};

}  // namespace engine
