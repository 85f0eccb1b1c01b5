/*
 * Implements the vector operations that are too long for the header: angles, projections, clamping
 * and step-by-step motion towards a target. Slerp and RotateTowards share one scheme: they split
 * both inputs into length and direction, turn the direction about the cross product and change the
 * length separately. When an input is too short to have a direction, they fall back to
 * straight-line motion. SmoothDamp keeps its state in the velocity reference, so the caller must
 * pass the same variable on each tick.
 */
#include "engine/math/Vector3.h"

namespace engine {

namespace {

// Rodrigues' rotation of v about the unit axis by angle radians.
Vector3 RotateAbout(Vector3 v, Vector3 axis, float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return v * c + Vector3::Cross(axis, v) * s + axis * (Vector3::Dot(axis, v) * (1.0f - c));
}

// Any unit vector perpendicular to v (v need not be unit length, but must not be zero).
Vector3 AnyPerpendicular(Vector3 v) {
    // The helper must not be nearly parallel to v, or the cross product vanishes. For v = (0, 0,
    // 2), 0 < 1.8 picks right, and the cross product (0, 2, 0) normalises to up.
    const Vector3 other = std::abs(v.x) < 0.9f * v.magnitude() ? Vector3::right() : Vector3::up();
    return Vector3::Cross(v, other).normalized();
}

}  // namespace

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const Vector3 d = target - current;
    const float sqr = d.sqrMagnitude();
    // The zero test keeps the division below from dividing by zero. A negative maxDistanceDelta
    // skips the second test and moves current away from target.
    if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + d / std::sqrt(sqr) * maxDistanceDelta;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    // atan2 of |cross| and dot stays accurate for tiny and near-opposite angles, unlike acos.
    return std::atan2(Cross(from, to).magnitude(), Dot(from, to)) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    const float angle = Angle(from, to);
    // Just the sign of the dot product matters, so axis need not be unit length.
    return Dot(axis, Cross(from, to)) < 0.0f ? -angle : angle;
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    const float sqr = onNormal.sqrMagnitude();
    // With a zero normal nothing is projected, so ProjectOnPlane returns v unchanged.
    if (sqr < 1e-15f) return zero();
    return onNormal * (Dot(v, onNormal) / sqr);
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
    return v - Project(v, planeNormal);
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    const float sqr = v.sqrMagnitude();
    // A zero vector leaves here too, which keeps the division below well defined.
    if (sqr <= maxLength * maxLength) return v;
    return v / std::sqrt(sqr) * maxLength;
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
    const float ma = a.magnitude();
    const float mb = b.magnitude();
    if (ma < 1e-5f || mb < 1e-5f) return LerpUnclamped(a, b, t);
    const Vector3 da = a / ma;
    const Vector3 db = b / mb;
    const float angle = std::atan2(Cross(da, db).magnitude(), Dot(da, db));
    if (angle < 1e-5f) return LerpUnclamped(a, b, t);
    Vector3 axis = Cross(da, db);
    // Equal directions have already returned, so a vanishing cross product means opposite ones,
    // where any perpendicular axis gives a valid half turn.
    axis = axis.sqrMagnitude() > 1e-12f ? axis.normalized() : AnyPerpendicular(da);
    return RotateAbout(da, axis, angle * t) * Mathf::LerpUnclamped(ma, mb, t);
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxDegreesDelta,
                               float maxMagnitudeDelta) {
    const float mc = current.magnitude();
    const float mt = target.magnitude();
    if (mc < 1e-5f || mt < 1e-5f) return MoveTowards(current, target, maxMagnitudeDelta);
    const Vector3 dc = current / mc;
    const Vector3 dt = target / mt;
    const float angle = std::atan2(Cross(dc, dt).magnitude(), Dot(dc, dt));
    const float step = Mathf::Min(angle, maxDegreesDelta * Mathf::Deg2Rad);
    Vector3 axis = Cross(dc, dt);
    axis = axis.sqrMagnitude() > 1e-12f ? axis.normalized() : AnyPerpendicular(dc);
    const Vector3 dir = angle < 1e-6f ? dt : RotateAbout(dc, axis, step);
    return dir * Mathf::MoveTowards(mc, mt, maxMagnitudeDelta);
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    if (!(deltaTime > 0.0f)) return current;
    // The same spring as Mathf::SmoothDamp, with the speed limit applied to the length of the change.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) and stays between 0 and 1 for long ticks: x = 1 gives 1 / 2.715, about
    // 0.368.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector3 originalTarget = target;
    const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    // The spring chases this nearer point, while originalTarget is kept for the overshoot test.
    target = current - change;
    const Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    Vector3 output = target + (change + temp) * decay;
    // Reaching or passing the real target ends the motion there, so it never overshoots.
    if (Dot(originalTarget - current, output - originalTarget) >= 0.0f) {
        output = originalTarget;
        // Leftover velocity would carry the next call past the target.
        currentVelocity = zero();
    }
    return output;
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent) {
    normal = normal.sqrMagnitude() > 1e-10f ? normal.normalized() : forward();
    // Needs the unit normal from the line above. A tangent parallel to it projects to zero and is
    // replaced by a perpendicular.
    tangent = ProjectOnPlane(tangent, normal);
    tangent = tangent.sqrMagnitude() > 1e-10f ? tangent.normalized() : AnyPerpendicular(normal);
}

}  // namespace engine
