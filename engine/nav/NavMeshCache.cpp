/*
 * Finds a navigation mesh for a bake input on disk, or bakes one and keeps it. A single 64-bit key
 * ties the steps together: it is hashed from the input and settings, names the file and is stored
 * inside it. LoadOrBake tries the file first, and a file that is missing, unreadable or refused by
 * NavMeshInstance leads to the same fresh bake. Failing to write the cache is only logged, since
 * the caller already has its mesh.
 */
#include "engine/nav/NavMeshCache.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/log/Debug.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/detail/Fnv1a.h"

namespace engine {

namespace {

// Part of the key, so that a change to how we bake invalidates every cached mesh.
constexpr std::int64_t kBakeVersion = 1;

}  // namespace

// Each list is preceded by its length, so moving an element across a boundary changes the hash:
// sources of 3 and 6 vertices differ from sources of 6 and 3. The order of the calls is part of
// the key, so reordering them orphans the existing files.
std::uint64_t NavMeshCache::Key(const NavBuildInput& input, const NavBuildSettings& s) {
    detail::Fnv1a h;
    h.Int(kBakeVersion);
    for (float f : {s.agentRadius, s.agentHeight, s.agentMaxClimb, s.agentMaxSlope, s.cellSize, s.cellHeight,
                    s.minRegionArea, s.mergeRegionArea, s.edgeMaxLength, s.edgeMaxError,
                    s.detailSampleDistance, s.detailSampleMaxError}) {
        h.Float(f);
    }
    h.Int(s.tileSize);
    h.Int(static_cast<std::int64_t>(input.sources.size()));
    for (const NavMeshSource& source : input.sources) {
        h.Int(source.area);
        h.Int(static_cast<std::int64_t>(source.vertices.size()));
        for (Vector3 v : source.vertices) {
            h.Float(v.x);
            h.Float(v.y);
            h.Float(v.z);
        }
        h.Int(static_cast<std::int64_t>(source.indices.size()));
        for (int i : source.indices)
            h.Int(i);
    }
    h.Int(static_cast<std::int64_t>(input.volumes.size()));
    for (const NavVolume& volume : input.volumes) {
        h.Int(volume.area);
        h.Float(volume.minY);
        h.Float(volume.maxY);
        h.Int(static_cast<std::int64_t>(volume.footprint.size()));
        // Only x and z count here, as the vertical range is already covered by minY and maxY.
        for (Vector3 p : volume.footprint) {
            h.Float(p.x);
            h.Float(p.z);
        }
    }
    return h.value();
}

std::filesystem::path NavMeshCache::PathFor(std::uint64_t key) const {
    // Padded to 16 hex digits, so key 0xabc gives 0000000000000abc.navmesh.
    return folder_ / fmt::format("{:016x}.navmesh", key);
}

std::optional<NavMeshData> NavMeshCache::Load(std::uint64_t key) const {
    const std::filesystem::path path = PathFor(key);
    std::error_code ec;
    // With an error code, exists returns false instead of throwing, so a path that cannot be
    // examined counts as a plain miss.
    if (!std::filesystem::exists(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Debug::LogWarning("navigation cache {}: cannot be opened; baking again", path.string());
        return std::nullopt;
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    std::string error;
    // The key is checked again inside the file, so a file renamed to another key is refused.
    auto data = NavMeshData::Deserialize(bytes, key, &error);
    if (!data) Debug::LogWarning("navigation cache {}: {}; baking again", path.string(), error);
    return data;
}

bool NavMeshCache::Store(std::uint64_t key, const NavMeshData& data) const {
    const std::filesystem::path path = PathFor(key);
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) {
        Debug::LogWarning("navigation cache: cannot create {}: {}", folder_.string(), ec.message());
        return false;
    }
    const std::vector<std::uint8_t> bytes = data.Serialize(key);
    std::filesystem::path temp = path;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            Debug::LogWarning("navigation cache: cannot write {}", temp.string());
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        Debug::LogWarning("navigation cache: cannot replace {}: {}", path.string(), ec.message());
        // This reuses ec, so the rename error has to be logged first.
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

NavMeshCache::Result NavMeshCache::LoadOrBake(const NavBuildInput& input,
                                              const NavBuildSettings& settings) const {
    Result result;
    const std::uint64_t key = Key(input, settings);
    if (auto cached = Load(key)) {
        std::string error;
        // Bytes that pass Deserialize can still be refused here, where the Detour layout is
        // checked. The local error keeps that reason out of result.error, which is for the bake.
        result.mesh = NavMeshInstance::Create(*cached, &error);
        if (result.mesh) {
            result.source = Source::Cache;
            return result;
        }
        Debug::LogWarning("navigation cache {}: {}; baking again", PathFor(key).string(), error);
    }
    result.source = Source::Baked;
    auto baked = NavMeshBuilder::Build(input, settings, &result.error);
    if (!baked) return result;
    result.mesh = NavMeshInstance::Create(*baked, &result.error);
    // Stored only once an instance was made from it, so a bake that cannot be loaded never reaches
    // the disk.
    if (result.mesh) Store(key, *baked);
    return result;
}

}  // namespace engine
