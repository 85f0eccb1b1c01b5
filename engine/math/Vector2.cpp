#include "engine/math/Vector2.h"

namespace engine {

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const Vector2 d = target - current;
    const float sqr = d.sqrMagnitude();
    if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + d / std::sqrt(sqr) * maxDistanceDelta;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    // atan2 of cross and dot stays accurate for tiny and near-opposite angles, unlike acos.
    return std::abs(std::atan2(Cross(from, to), Dot(from, to))) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    return std::atan2(Cross(from, to), Dot(from, to)) * Mathf::Rad2Deg;
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
    const float sqr = v.sqrMagnitude();
    if (sqr <= maxLength * maxLength) return v;
    return v / std::sqrt(sqr) * maxLength;
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    if (!(deltaTime > 0.0f)) return current;
    // The same spring as Mathf::SmoothDamp, with the speed limit applied to the length of the change.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector2 originalTarget = target;
    const Vector2 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    target = current - change;
    const Vector2 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    Vector2 output = target + (change + temp) * decay;
    // Reaching or passing the real target ends the motion there, so it never overshoots.
    if (Dot(originalTarget - current, output - originalTarget) >= 0.0f) {
        output = originalTarget;
        currentVelocity = zero();
    }
    return output;
}

}  // namespace engine
