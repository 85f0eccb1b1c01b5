#include "engine/sdk/attribution/Attribution.h"

#include <fmt/format.h>

#include <cstdint>

namespace engine::sdk {

const char* AttributionStoreTypeName(AttributionStoreType type) {
    switch (type) {
        case AttributionStoreType::Unspecified:
            return "unspecified";
        case AttributionStoreType::GooglePlay:
            return "googleplay";
        case AttributionStoreType::Amazon:
            return "amazon";
        case AttributionStoreType::Other:
            return "other";
    }
    return "?";
}

std::string RedactKey(std::string_view key) {
    if (key.empty()) return "key(empty)";
    // 16 bits of FNV-1a: enough to tell two keys apart in a log, far too little to recover one.
    uint32_t h = 2166136261u;
    for (unsigned char c : key)
        h = (h ^ c) * 16777619u;
    return fmt::format("key#{:04x}({} chars)", (h ^ (h >> 16)) & 0xffff, key.size());
}

}  // namespace engine::sdk
