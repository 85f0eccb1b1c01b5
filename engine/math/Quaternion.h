#pragma once
// A rotation as a unit quaternion (x, y, z vector part, w scalar part). A default Quaternion is the identity.
//
// Angles are in degrees. Euler angles (x, y, z) rotate about z first, then x, then y: Euler(x, y, z) equals
// AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward). In our left-handed axes a positive
// rotation turns forward towards right about up, forward towards down about right, and right towards up
// about forward. a * b applies b first, then a.

#include "engine/math/Vector3.h"

namespace engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
    // Euler angles of this rotation, each in [0, 360). At x = +-90 (gimbal lock) the whole turn about the
    // vertical is reported in y and z is 0.
    Vector3 eulerAngles() const;

    // A rotation of angle degrees about axis (normalised here; a zero axis gives the identity).
    static Quaternion AngleAxis(float angle, Vector3 axis);
    // The inverse of AngleAxis: angle in [0, 360], axis unit length (right() for the identity).
    void ToAngleAxis(float& angle, Vector3& axis) const;
    // The rotation that turns forward() to face `forward` with its up as close to `up` as possible.
    // A zero forward gives the identity; an up parallel to forward falls back to FromToRotation.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    // The smallest rotation that turns direction from into direction to (180 degrees about some
    // perpendicular axis when they are opposite; identity if either is zero).
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    // The rotation that turns right(), up() and forward() into the given orthonormal axes.
    static Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward);

    static constexpr Quaternion Inverse(Quaternion q) {
        const float n = Dot(q, q);
        return n > 0.0f ? Quaternion{-q.x / n, -q.y / n, -q.z / n, q.w / n} : identity();
    }
    // Spherical interpolation the short way round; t clamped to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Normalised linear interpolation the short way round (cheaper, uneven speed); t clamped.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    // Turns from towards to by at most maxDegreesDelta, never overshooting.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
    // The angle in degrees, [0, 180], of the rotation between a and b.
    static float Angle(Quaternion a, Quaternion b);
    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }

    // Unit length copy; a zero quaternion gives the identity.
    Quaternion normalized() const;
    void Normalize() { *this = normalized(); }
};

// The rotation that applies b first, then a.
constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Rotates v by the unit quaternion q.
constexpr Vector3 operator*(Quaternion q, Vector3 v) {
    const Vector3 u{q.x, q.y, q.z};
    const Vector3 t = 2.0f * Vector3::Cross(u, v);
    return v + q.w * t + Vector3::Cross(u, t);
}

// Approximate: true when Dot(a, b) > 1 - 1e-6, so q and -q (the same rotation) compare unequal.
bool operator==(Quaternion a, Quaternion b);

}  // namespace engine
