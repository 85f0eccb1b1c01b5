#include "game/core/MyUtility.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>

namespace {
// Keyed by the value's bits, with 0 and -0 folded together and every NaN folded into one, so equal
// durations share a wait and NaN requests cannot grow the table.
uint32_t KeyOf(float time) {
    if (std::isnan(time)) time = std::numeric_limits<float>::quiet_NaN();
    if (time == 0.0f) time = 0.0f;
    return std::bit_cast<uint32_t>(time);
}
}  // namespace

const engine::WaitForSeconds& MyUtility::GetWait(float time) {
    // Node-based: references to stored waits stay valid as the table grows.
    static std::unordered_map<uint32_t, engine::WaitForSeconds> waits;
    auto [it, inserted] = waits.try_emplace(KeyOf(time), engine::WaitForSeconds{time});
    return it->second;
}
