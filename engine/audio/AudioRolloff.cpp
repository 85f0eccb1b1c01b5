/*
 * Turns distance into gain, first ordering the limits so that neither division below can divide by
 * zero.
 */
#include "engine/audio/AudioRolloff.h"

#include <algorithm>

namespace engine {

float DistanceAttenuation(AudioRolloff rolloff, float distance, float minDistance, float maxDistance) {
    const float minD = std::max(minDistance, 0.01f);
    const float maxD = std::max(maxDistance, minD);
    if (!(distance > minD)) return 1.0f;  // also catches NaN
    switch (rolloff) {
        case AudioRolloff::Linear:
            if (distance >= maxD) return 0.0f;
            // With limits 1 and 11, distance 6 gives 5 / 10 = 0.5.
            return (maxD - distance) / (maxD - minD);
        case AudioRolloff::Logarithmic:
        default:
            // With limits 1 and 10, distance 4 gives 0.25 and 50 gives 0.1.
            return minD / std::min(distance, maxD);
    }
}

}  // namespace engine
