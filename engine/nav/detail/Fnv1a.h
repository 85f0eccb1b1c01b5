#pragma once
// 64-bit FNV-1a: the cache key of baked meshes and the checksum of cache files.

#include <cstdint>
#include <cstring>
#include <span>

namespace engine::detail {

class Fnv1a {
  public:
    void Bytes(const void* data, size_t size) {
        const auto* p = static_cast<const std::uint8_t*>(data);
        for (size_t i = 0; i < size; ++i) {
            hash_ ^= p[i];
            hash_ *= 0x100000001b3ull;
        }
    }
    void Bytes(std::span<const std::uint8_t> bytes) { Bytes(bytes.data(), bytes.size()); }
    void Int(std::int64_t v) { Bytes(&v, sizeof v); }
    // Negative zero hashes as zero so that equal geometry gives equal keys.
    void Float(float v) {
        if (v == 0.0f) v = 0.0f;
        std::uint32_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        Bytes(&bits, sizeof bits);
    }
    std::uint64_t value() const { return hash_; }

  private:
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

}  // namespace engine::detail
