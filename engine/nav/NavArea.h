#pragma once
// Navigation areas: every walkable polygon belongs to one area, which sets what crossing it costs and which
// agents may use it. Area masks are bit sets over area indices (bit i = area i).

#include <cstdint>

namespace engine {

struct NavArea {
    static constexpr int kWalkable = 0;
    // Geometry of this area blocks like any other but is never walked on.
    static constexpr int kNotWalkable = 1;
    static constexpr int kJump = 2;
    // Detour keeps 16 bits of polygon flags, so there are 16 areas and masks use their low 16 bits.
    static constexpr int kCount = 16;
    static constexpr int kAllAreas = -1;

    static constexpr bool IsValid(int area) { return area >= 0 && area < kCount; }
    static constexpr int Mask(int area) { return 1 << area; }
};

}  // namespace engine
