/*
 * Builds a shake as a list of offsets and samples it by progress. MakeShakePath draws all random
 * numbers up front, so ShakeOffset gives the same result for the same path and progress.
 */
#include "engine/tween/Shake.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Draws points in a cube and keeps those inside the unit sphere, so directions do not favour the
// corners. Very short vectors are rejected before the division, and a fixed direction is used
// after 16 misses.
Vector3 RandomUnit(TweenRandom& random) {
    for (int i = 0; i < 16; ++i) {
        const Vector3 v{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        const float m = v.magnitude();
        if (m > 0.1f && m <= 1.0f) return v / m;
    }
    return Vector3::right();
}

}  // namespace

std::vector<Vector3> MakeShakePath(const ShakeSettings& s, TweenRandom& random) {
    // At least two segments, so one offset lies between the zero ends. Vibrato 10 for 0.1 seconds
    // rounds to 1 and is raised to 2.
    const int segments =
        std::max(2, static_cast<int>(std::lround(std::max(0, s.vibrato) * std::max(0.0f, s.duration))));
    const float randomness =
        std::clamp(s.randomness, 0.0f, 180.0f) * (s.mode == ShakeRandomness::Harmonic ? 0.25f : 1.0f);
    std::vector<Vector3> path(static_cast<size_t>(segments) + 1, Vector3::zero());
    Vector3 direction = RandomUnit(random);
    for (int i = 1; i < segments; ++i) {
        if (i > 1) {
            // Roughly back the other way, turned off-line by up to `randomness` degrees.
            const Vector3 axis = Vector3::Cross(direction, RandomUnit(random)).normalized();
            const float angle = random.Range(-randomness, randomness);
            direction =
                axis == Vector3::zero() ? -direction : Quaternion::AngleAxis(angle, axis) * -direction;
        }
        const float fade = s.fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(segments) : 1.0f;
        path[static_cast<size_t>(i)] = Vector3::Scale(direction, s.strength) * fade;
    }
    return path;
}

Vector3 ShakeOffset(const std::vector<Vector3>& path, float k) {
    if (path.size() < 2) return Vector3::zero();
    const float x = std::clamp(k, 0.0f, 1.0f) * static_cast<float>(path.size() - 1);
    // At k = 1 the index is held at the last segment, so the blend ends on the final point. With
    // 11 points, k = 0.25 gives 2.5, halfway between points 2 and 3.
    const size_t i = std::min(static_cast<size_t>(x), path.size() - 2);
    return Vector3::LerpUnclamped(path[i], path[i + 1], x - static_cast<float>(i));
}

}  // namespace engine
