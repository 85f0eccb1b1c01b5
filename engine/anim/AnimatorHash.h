#pragma once
// The animator's string-to-identifier hash: FNV-1a over the name's UTF-8 bytes, 32 bits (offset basis
// 2166136261, prime 16777619), read as a signed int. It is stable across runs and builds, so hashes
// may be computed once into static tables and compared with those the controller content produces.

#include <cstdint>
#include <string_view>

namespace engine {

constexpr int32_t AnimatorStringToHash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (char c : name) {
        h ^= static_cast<uint8_t>(c);
        h *= 16777619u;
    }
    return static_cast<int32_t>(h);
}

}  // namespace engine
