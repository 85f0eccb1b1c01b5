#pragma once
// A position and rotation in world space (or relative to a parent, where a field says so).

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Pose {
    Vector3 position;
    Quaternion rotation;
};

}  // namespace engine
