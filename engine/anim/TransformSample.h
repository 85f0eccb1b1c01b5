#pragma once
// One animated transform's local position, rotation and scale, with the channels that were written.

#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

enum TransformChannel : uint8_t {
    kChannelPosition = 1,
    kChannelRotation = 2,
    kChannelScale = 4,
    kChannelAll = 7,
};

struct TransformSample {
    Vector3 position = Vector3::zero();
    Quaternion rotation = Quaternion::identity();
    Vector3 scale = Vector3::one();
    uint8_t channels = 0;  // TransformChannel bits
};

}  // namespace engine
