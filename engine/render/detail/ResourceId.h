#pragma once
// Ids that tell GPU copies of resources apart; never reused, so a stale GPU entry never matches a new
// resource at the same address.

#include <atomic>
#include <cstdint>

namespace engine::detail {

inline std::uint64_t NextResourceId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

}  // namespace engine::detail
