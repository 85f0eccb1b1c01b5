#pragma once
// Names one agent of a NavCrowd. A removed agent's handle stays invalid even when its slot is reused.

#include <cstdint>

namespace engine {

struct NavAgentHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 is never handed out

    constexpr bool valid() const { return generation != 0; }
    friend constexpr bool operator==(NavAgentHandle, NavAgentHandle) = default;
};

}  // namespace engine
