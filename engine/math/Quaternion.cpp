/*
 * Converts rotations between quaternions, Euler angles, axis and angle, and basis vectors, and
 * blends or compares them. normalized() supports most of this: inputs are often brought to unit
 * length first, and results built from sums are normalised again before they are returned.
 * Trigonometry runs in double and is narrowed to float at the end. LookRotation builds axes for
 * FromBasis or falls back to FromToRotation, while RotateTowards turns the result of Angle into a
 * fraction for SlerpUnclamped.
 */
#include "engine/math/Quaternion.h"

#include <cmath>

namespace engine {

namespace {

constexpr double kDeg2Rad = 3.14159265358979323846 / 180.0;
constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;

// Wraps degrees into [0, 360) after the conversion to float (359.9999999 would round up to 360).
float WrapDegrees(double degrees) {
    // fmod keeps the sign of its input, so -90 stays -90 here and the next line makes it 270.
    double a = std::fmod(degrees, 360.0);
    if (a < 0.0) a += 360.0;
    const float f = static_cast<float>(a);
    // Adding 0.0f turns a negative zero into a plain zero.
    return f >= 360.0f ? 0.0f : f + 0.0f;
}

// Expects a unit v. If |v.x| is below 0.9, v is far enough from right() for a usable cross
// product; otherwise |v.y| is at most about 0.44, so up() works.
Vector3 AnyPerpendicular(Vector3 v) {
    const Vector3 other = std::abs(v.x) < 0.9f ? Vector3::right() : Vector3::up();
    return Vector3::Cross(v, other).normalized();
}

}  // namespace

bool operator==(Quaternion a, Quaternion b) {
    // For unit quaternions the threshold accepts rotations up to about 0.16 degrees apart. The sum
    // is in double because 1e-6 is only a few float steps away from 1.
    const double dot = double{a.x} * b.x + double{a.y} * b.y + double{a.z} * b.z + double{a.w} * b.w;
    return dot > 1.0 - 1e-6;
}

Quaternion Quaternion::normalized() const {
    const float n = std::sqrt(Dot(*this, *this));
    // Written as a negated test so that a NaN length also ends in the identity.
    if (!(n > 1e-12f)) return identity();
    return {x / n, y / n, z / n, w / n};
}

// Euler(90, 0, 0) has sx = cx = 0.7071, sy = sz = 0 and cy = cz = 1, which gives (0.7071, 0, 0,
// 0.7071).
Quaternion Quaternion::Euler(float x, float y, float z) {
    // AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward), multiplied out.
    const double hx = x * kDeg2Rad * 0.5;
    const double hy = y * kDeg2Rad * 0.5;
    const double hz = z * kDeg2Rad * 0.5;
    const double sx = std::sin(hx), cx = std::cos(hx);
    const double sy = std::sin(hy), cy = std::cos(hy);
    const double sz = std::sin(hz), cz = std::cos(hz);
    return {static_cast<float>(cy * sx * cz + sy * cx * sz), static_cast<float>(sy * cx * cz - cy * sx * sz),
            static_cast<float>(cy * cx * sz - sy * sx * cz), static_cast<float>(cy * cx * cz + sy * sx * sz)};
}

Vector3 Quaternion::eulerAngles() const {
    const Quaternion q = normalized();
    const double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
    // The rotation matrix entries we need; R = Ry * Rx * Rz has R12 = -sin(x).
    const double r00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    const double r02 = 2.0 * (qx * qz + qw * qy);
    const double r10 = 2.0 * (qx * qy + qw * qz);
    const double r11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    const double r12 = 2.0 * (qy * qz - qw * qx);
    const double r20 = 2.0 * (qx * qz - qw * qy);
    const double r22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    const double cosX = std::hypot(r10, r11);
    // cosX is never negative, so x lies in [-90, 90] before wrapping. Other inputs come back as an
    // equivalent triple: Euler(120, 0, 0) reads as (60, 180, 180).
    const double ex = std::atan2(-r12, cosX);
    double ey = 0.0;
    double ez = 0.0;
    // Below this cos(x) the float input cannot tell y from z apart; fold the whole turn into y.
    if (cosX > 1e-5) {
        // r02 is sin(y) * cos(x) and r22 is cos(y) * cos(x), so the shared factor cancels inside
        // atan2 as long as it is not near zero. The same holds for z.
        ey = std::atan2(r02, r22);
        ez = std::atan2(r10, r11);
    } else {
        // At x = 90 these entries depend only on y - z, and at x = -90 only on y + z. Euler(90,
        // 50, 20) therefore reads back as (90, 30, 0).
        ey = std::atan2(-r20, r00);
    }
    return {WrapDegrees(ex * kRad2Deg), WrapDegrees(ey * kRad2Deg), WrapDegrees(ez * kRad2Deg)};
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    const Vector3 n = axis.normalized();
    if (n.sqrMagnitude() == 0.0f) return identity();
    const double half = angle * kDeg2Rad * 0.5;
    const float s = static_cast<float>(std::sin(half));
    return {n.x * s, n.y * s, n.z * s, static_cast<float>(std::cos(half))};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    const Quaternion q = normalized();
    const Vector3 v{q.x, q.y, q.z};
    const float s = v.magnitude();
    // s is not negative, so atan2 covers 0 to 180 degrees and the doubled angle 0 to 360. With s =
    // 0.7071 and w = -0.7071 it gives 135, hence 270.
    angle = static_cast<float>(2.0 * std::atan2(double{s}, double{q.w}) * kRad2Deg);
    axis = s > 1e-7f ? v / s : Vector3::right();
}

Quaternion Quaternion::FromBasis(Vector3 r, Vector3 u, Vector3 f) {
    // Columns r, u, f form the rotation matrix; pick the largest diagonal term for a stable square root.
    const double m00 = r.x, m10 = r.y, m20 = r.z;
    const double m01 = u.x, m11 = u.y, m21 = u.z;
    const double m02 = f.x, m12 = f.y, m22 = f.z;
    const double trace = m00 + m11 + m22;
    double qx, qy, qz, qw;
    if (trace > 0.0) {
        // s equals 4 * qw, and m21 - m12 equals 4 * qw * qx, so dividing by s leaves qx. A 90
        // degree turn about y has trace 1, s = 2.828 and qw = qy = 0.7071.
        const double s = std::sqrt(trace + 1.0) * 2.0;
        qw = 0.25 * s;
        qx = (m21 - m12) / s;
        qy = (m02 - m20) / s;
        qz = (m10 - m01) / s;
    } else if (m00 > m11 && m00 > m22) {
        // Here s equals 4 * qx. A half turn about x has trace -1 and qw = 0, which would make the
        // first branch divide by zero; this one gets s = 4 and qx = 1.
        const double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        qw = (m21 - m12) / s;
        qx = 0.25 * s;
        qy = (m01 + m10) / s;
        qz = (m02 + m20) / s;
    } else if (m11 > m22) {
        const double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        qw = (m02 - m20) / s;
        qx = (m01 + m10) / s;
        qy = 0.25 * s;
        qz = (m12 + m21) / s;
    } else {
        const double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
        qw = (m10 - m01) / s;
        qx = (m02 + m20) / s;
        qy = (m12 + m21) / s;
        qz = 0.25 * s;
    }
    return Quaternion{static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz),
                      static_cast<float>(qw)}
        .normalized();
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return identity();
    const Vector3 r = Vector3::Cross(up, f);
    // f is unit length, so scaling by up's squared length makes this a test of the angle alone,
    // whatever length up has.
    if (r.sqrMagnitude() < 1e-12f * up.sqrMagnitude() || up.sqrMagnitude() == 0.0f) {
        return FromToRotation(Vector3::forward(), f);
    }
    const Vector3 rn = r.normalized();
    // The up axis is rebuilt from f and rn because the caller's up need not be perpendicular to f,
    // and FromBasis needs orthonormal axes.
    return FromBasis(rn, Vector3::Cross(f, rn), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity();
    const float d = Vector3::Dot(a, b);
    // For opposite directions both the cross product and 1 + d vanish and leave no axis to
    // normalise. A w of 0 means a half turn about the chosen axis.
    if (d < -1.0f + 1e-6f) {
        const Vector3 axis = AnyPerpendicular(a);
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    const Vector3 c = Vector3::Cross(a, b);
    // The cross product has length sin(angle) and w is 1 + cos(angle); both share the factor 2 *
    // cos(angle / 2), which normalising removes. At 90 degrees the lengths 1 and 1 become 0.7071
    // each.
    return Quaternion{c.x, c.y, c.z, 1.0f + d}.normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    a = a.normalized();
    b = b.normalized();
    double dot = double{a.x} * b.x + double{a.y} * b.y + double{a.z} * b.z + double{a.w} * b.w;
    // q and -q are the same rotation: flip one so we take the short way round.
    if (dot < 0.0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    double wa = 1.0 - t;
    double wb = t;
    // Above this dot theta is under about 1.8 degrees and sinTheta is close to zero, so the linear
    // weights stay. This also keeps a dot rounded above 1 away from acos.
    if (dot < 0.9995) {
        const double theta = std::acos(dot);
        const double sinTheta = std::sin(theta);
        wa = std::sin((1.0 - t) * theta) / sinTheta;
        wb = std::sin(t * theta) / sinTheta;
    }
    return Quaternion{static_cast<float>(wa * a.x + wb * b.x), static_cast<float>(wa * a.y + wb * b.y),
                      static_cast<float>(wa * a.z + wb * b.z), static_cast<float>(wa * a.w + wb * b.w)}
        .normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    const float s = 1.0f - t;
    return Quaternion{s * a.x + t * b.x, s * a.y + t * b.y, s * a.z + t * b.z, s * a.w + t * b.w}
        .normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Returning early avoids a division by zero below.
    if (angle == 0.0f) return to;
    // With 90 degrees to go and a step of 30, t is 1/3. A negative step gives a negative t and
    // turns away from the target.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    a = a.normalized();
    b = b.normalized();
    // The relative rotation conj(a) * b; atan2 keeps small angles accurate where acos(dot) would not.
    const double ax = -a.x, ay = -a.y, az = -a.z, aw = a.w;
    const double rx = aw * b.x + ax * b.w + ay * b.z - az * b.y;
    const double ry = aw * b.y + ay * b.w + az * b.x - ax * b.z;
    const double rz = aw * b.z + az * b.w + ax * b.y - ay * b.x;
    const double rw = aw * b.w - ax * b.x - ay * b.y - az * b.z;
    const double v = std::sqrt(rx * rx + ry * ry + rz * rz);
    // The absolute value treats q and -q as one rotation: rw = -0.7071 with v = 0.7071 gives 90
    // degrees, not 270.
    return static_cast<float>(2.0 * std::atan2(v, std::abs(rw)) * kRad2Deg);
}

}  // namespace engine
