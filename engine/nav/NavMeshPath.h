#pragma once
// A path over a navigation mesh as its corner points, from the start to the (possibly partial) end.

#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

enum class NavMeshPathStatus {
    Complete,  // ends at the target
    Partial,   // the target cannot be reached; ends at the reachable point nearest to it
    Invalid,   // no path at all (start or target off the mesh)
};

struct NavMeshPath {
    NavMeshPathStatus status = NavMeshPathStatus::Invalid;
    std::vector<Vector3> corners;

    void Clear() {
        status = NavMeshPathStatus::Invalid;
        corners.clear();
    }
    float Length() const {
        float length = 0.0f;
        for (size_t i = 1; i < corners.size(); ++i)
            length += Vector3::Distance(corners[i - 1], corners[i]);
        return length;
    }
};

}  // namespace engine
