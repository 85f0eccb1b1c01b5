/*
 * Converts a baked mesh to and from one flat byte buffer: a fixed header with magic, version, key
 * and checksum, then a body with the grid, the agent and the length-prefixed tiles. Values are raw
 * memory copies without padding or field tags, so Serialize and Deserialize must name the same
 * fields in the same order and widths. Deserialize goes from the cheapest check to the deepest and
 * returns data only when every byte is accounted for.
 */
#include "engine/nav/NavMeshData.h"

#include <fmt/format.h>

#include <cstring>

#include "engine/nav/detail/Fnv1a.h"

namespace engine {

namespace {

constexpr char kMagic[4] = {'N', 'A', 'V', 'C'};
// Bump when the layout of the file or of the tiles (the Detour version) changes.
constexpr std::uint32_t kVersion = 1;
// Magic, version, key and checksum: 24 bytes, after which the body starts.
constexpr size_t kHeaderSize = 4 + 4 + 8 + 8;

// Appends values in the machine's own byte order. The vector is held by reference and must outlive
// the writer.
class Writer {
  public:
    explicit Writer(std::vector<std::uint8_t>& out) : out_(out) {}
    template <class T>
    void Put(T v) {
        // The size of T decides how many bytes are written, which is why callers cast counts to
        // fixed-width types first.
        const auto* p = reinterpret_cast<const std::uint8_t*>(&v);
        out_.insert(out_.end(), p, p + sizeof v);
    }
    void PutBytes(std::span<const std::uint8_t> bytes) {
        out_.insert(out_.end(), bytes.begin(), bytes.end());
    }

  private:
    std::vector<std::uint8_t>& out_;
};

// pos_ never passes the end of the input, so size minus pos_ cannot wrap. A failed Get changes
// neither the position nor the output.
class Reader {
  public:
    explicit Reader(std::span<const std::uint8_t> in) : in_(in) {}
    template <class T>
    bool Get(T& v) {
        if (in_.size() - pos_ < sizeof v) return false;
        std::memcpy(&v, in_.data() + pos_, sizeof v);
        pos_ += sizeof v;
        return true;
    }
    bool Get(size_t size, std::vector<std::uint8_t>& out) {
        // Tested before the copy, so a damaged length of 4000000000 with 100 bytes left fails
        // without allocating.
        if (in_.size() - pos_ < size) return false;
        out.assign(in_.begin() + static_cast<std::ptrdiff_t>(pos_),
                   in_.begin() + static_cast<std::ptrdiff_t>(pos_ + size));
        pos_ += size;
        return true;
    }
    size_t remaining() const { return in_.size() - pos_; }

  private:
    std::span<const std::uint8_t> in_;
    size_t pos_ = 0;
};

std::optional<NavMeshData> Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return std::nullopt;
}

}  // namespace

// The body is built first because its checksum stands ahead of it in the file. Its fixed part is
// eleven 4-byte values, so a mesh with one 100-byte tile takes 24 + 44 + 4 + 100 = 172 bytes.
std::vector<std::uint8_t> NavMeshData::Serialize(std::uint64_t key) const {
    std::vector<std::uint8_t> body;
    Writer w(body);
    w.Put(origin.x);
    w.Put(origin.y);
    w.Put(origin.z);
    w.Put(tileWidth);
    w.Put(tileHeight);
    w.Put(static_cast<std::int32_t>(maxTiles));
    w.Put(static_cast<std::int32_t>(maxPolysPerTile));
    w.Put(agentRadius);
    w.Put(agentHeight);
    w.Put(agentMaxClimb);
    w.Put(static_cast<std::uint32_t>(tiles.size()));
    for (const auto& tile : tiles) {
        w.Put(static_cast<std::uint32_t>(tile.size()));
        w.PutBytes(tile);
    }

    detail::Fnv1a checksum;
    checksum.Bytes(body);
    std::vector<std::uint8_t> out;
    out.reserve(kHeaderSize + body.size());
    Writer h(out);
    for (char c : kMagic)
        h.Put(c);
    h.Put(kVersion);
    h.Put(key);
    h.Put(checksum.value());
    h.PutBytes(body);
    return out;
}

std::optional<NavMeshData> NavMeshData::Deserialize(std::span<const std::uint8_t> bytes,
                                                    std::uint64_t expectedKey, std::string* error) {
    if (bytes.size() < kHeaderSize)
        return Fail(error, fmt::format("file too short ({} bytes)", bytes.size()));
    if (std::memcmp(bytes.data(), kMagic, 4) != 0) return Fail(error, "not a navigation mesh cache file");
    Reader r(bytes.subspan(4));
    std::uint32_t version = 0;
    std::uint64_t key = 0;
    std::uint64_t storedChecksum = 0;
    // The results can be ignored, as the size check above guarantees all 24 header bytes.
    r.Get(version);
    r.Get(key);
    r.Get(storedChecksum);
    // Version and key come before the checksum, so an outdated or misplaced file is reported as
    // such.
    if (version != kVersion) return Fail(error, fmt::format("version {} (expected {})", version, kVersion));
    if (key != expectedKey)
        return Fail(error, fmt::format("key {:016x} (expected {:016x})", key, expectedKey));
    detail::Fnv1a checksum;
    checksum.Bytes(bytes.subspan(kHeaderSize));
    if (checksum.value() != storedChecksum) return Fail(error, "checksum mismatch");

    NavMeshData data;
    std::int32_t maxTiles = 0;
    std::int32_t maxPolys = 0;
    std::uint32_t tileCount = 0;
    const bool headerOk = r.Get(data.origin.x) && r.Get(data.origin.y) && r.Get(data.origin.z) &&
                          r.Get(data.tileWidth) && r.Get(data.tileHeight) && r.Get(maxTiles) &&
                          r.Get(maxPolys) && r.Get(data.agentRadius) && r.Get(data.agentHeight) &&
                          r.Get(data.agentMaxClimb) && r.Get(tileCount);
    if (!headerOk) return Fail(error, "truncated mesh header");
    // The negated comparisons also refuse NaN sizes. maxTiles is known to be positive before it is
    // cast to unsigned for the count check.
    if (maxTiles <= 0 || maxPolys <= 0 || tileCount > static_cast<std::uint32_t>(maxTiles) ||
        !(data.tileWidth > 0.0f) || !(data.tileHeight > 0.0f)) {
        return Fail(error, fmt::format("bad tile grid ({} of {} tiles, {} polygons each)", tileCount,
                                       maxTiles, maxPolys));
    }
    data.maxTiles = maxTiles;
    data.maxPolysPerTile = maxPolys;
    data.tiles.resize(tileCount);
    for (std::uint32_t i = 0; i < tileCount; ++i) {
        std::uint32_t size = 0;
        if (!r.Get(size) || !r.Get(size, data.tiles[i]))
            return Fail(error, fmt::format("tile {} truncated", i));
    }
    // Leftover bytes mean that the tile lengths do not add up to the file, even though each one
    // fitted.
    if (r.remaining() != 0)
        return Fail(error, fmt::format("{} stray bytes after the last tile", r.remaining()));
    return data;
}

}  // namespace engine
