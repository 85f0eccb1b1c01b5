/*
 * Builds transform and projection matrices for column vectors and takes transforms apart again. In
 * a product the right-hand factor acts first, so TRS scales, then rotates, then translates.
 * rotation() and lossyScale() recover those parts from the first three columns. determinant() and
 * inverse() share one elimination, which works in double and narrows to float at the end.
 * Degenerate input gives identity from the projection builders and zero() from inverse().
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>
#include <utility>

namespace engine {

// Expects a unit quaternion; another length would distort the result. For 90 degrees about z, z =
// w = 0.7071, so r(0, 0) is 0 and r(1, 0) is 1: x turns into y.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    Matrix4x4 r = identity();
    r(0, 0) = 1.0f - 2.0f * (y * y + z * z);
    r(0, 1) = 2.0f * (x * y - w * z);
    r(0, 2) = 2.0f * (x * z + w * y);
    r(1, 0) = 2.0f * (x * y + w * z);
    r(1, 1) = 1.0f - 2.0f * (x * x + z * z);
    r(1, 2) = 2.0f * (y * z - w * x);
    r(2, 0) = 2.0f * (x * z - w * y);
    r(2, 1) = 2.0f * (y * z + w * x);
    r(2, 2) = 1.0f - 2.0f * (x * x + y * y);
    return r;
}

Matrix4x4 Matrix4x4::Translate(Vector3 v) {
    Matrix4x4 r = identity();
    r.m[12] = v.x;
    r.m[13] = v.y;
    r.m[14] = v.z;
    return r;
}

Matrix4x4 Matrix4x4::Scale(Vector3 v) {
    // Only the diagonal is written, so this relies on a default-constructed matrix being zero
    // elsewhere.
    Matrix4x4 r;
    r.m[0] = v.x;
    r.m[5] = v.y;
    r.m[10] = v.z;
    r.m[15] = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4x4 r = Rotate(rotation);
    // Scaling the columns equals Rotate * Scale without the full product; scaling the rows would
    // stretch along the parent's axes instead.
    for (int row = 0; row < 3; ++row) {
        r(row, 0) *= scale.x;
        r(row, 1) *= scale.y;
        r(row, 2) *= scale.z;
    }
    r.m[12] = position.x;
    r.m[13] = position.y;
    r.m[14] = position.z;
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovY, float aspect, float zNear, float zFar) {
    // fovY is the full vertical angle in degrees; 90 gives a focal of 1.
    const float focal = 1.0f / std::tan(fovY * Mathf::Deg2Rad * 0.5f);
    // Degenerate settings would divide by zero; give something harmless instead.
    if (aspect == 0.0f || zFar == zNear || !std::isfinite(focal)) return identity();
    Matrix4x4 r;
    r(0, 0) = focal / aspect;
    r(1, 1) = focal;
    // Depth is +z in view space, so w = z and z_ndc runs from -1 at near to +1 at far.
    r(2, 2) = (zFar + zNear) / (zFar - zNear);
    // With near 1 and far 3 the row is 2z - 3: z = 1 gives -1 / 1 = -1, and z = 3 gives 3 / 3 = 1.
    r(2, 3) = -2.0f * zFar * zNear / (zFar - zNear);
    r(3, 2) = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    if (left == right || bottom == top || zNear == zFar) return identity();
    Matrix4x4 r = identity();
    // Each axis maps its range to -1..1: left 0 and right 10 give 0.2x - 1. w stays 1, so there is
    // no perspective.
    r(0, 0) = 2.0f / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    r(2, 2) = 2.0f / (zFar - zNear);
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
}

Matrix4x4 Matrix4x4::LookAt(Vector3 eye, Vector3 target, Vector3 up) {
    // The inverse of the camera's own placement: undo its position, then its rotation.
    const Quaternion camera = Quaternion::LookRotation(target - eye, up);
    return Rotate(Quaternion::Inverse(camera)) * Translate(-eye);
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    const Vector4 r = *this * Vector4{p.x, p.y, p.z, 1.0f};
    // With w at 0 the undivided xyz is returned, which avoids infinities.
    if (r.w == 0.0f) return r.xyz();
    return r.xyz() / r.w;
}

Quaternion Matrix4x4::rotation() const {
    // Normalizing removes the scale, which would otherwise leak into the quaternion.
    Vector3 r = GetColumn(0).xyz().normalized();
    const Vector3 u = GetColumn(1).xyz().normalized();
    const Vector3 f = GetColumn(2).xyz().normalized();
    // A mirrored matrix is reported as a rotation with the mirror in x.
    if (Vector3::Dot(Vector3::Cross(u, f), r) < 0.0f) r = -r;
    return Quaternion::FromBasis(r, u, f);
}

Vector3 Matrix4x4::lossyScale() const {
    // Lengths are never negative, so a scale of -2 reads back as 2.
    return {GetColumn(0).xyz().magnitude(), GetColumn(1).xyz().magnitude(), GetColumn(2).xyz().magnitude()};
}

namespace {

// Gauss-Jordan elimination with partial pivoting, in double. Returns false for a singular matrix.
// Writes the determinant, and the inverse when `inverse` is set.
bool Eliminate(const Matrix4x4& src, double& det, Matrix4x4* inverse) {
    // The left half starts as src and the right half as identity; row steps that turn the left
    // into identity turn the right into the inverse.
    double a[4][8];
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            a[row][col] = src(row, col);
            a[row][col + 4] = row == col ? 1.0 : 0.0;
        }
    }
    det = 1.0;
    for (int col = 0; col < 4; ++col) {
        // Taking the largest entry avoids a zero on the diagonal and limits rounding error.
        int pivot = col;
        for (int row = col + 1; row < 4; ++row) {
            if (std::abs(a[row][col]) > std::abs(a[pivot][col])) pivot = row;
        }
        if (std::abs(a[pivot][col]) < 1e-30) {
            det = 0.0;
            return false;
        }
        if (pivot != col) {
            // Whole rows move, right half included, and each swap flips the determinant's sign.
            std::swap(a[pivot], a[col]);
            det = -det;
        }
        const double p = a[col][col];
        // The pivot must be multiplied in before its row is divided down to 1.
        det *= p;
        for (int k = 0; k < 8; ++k)
            a[col][k] /= p;
        for (int row = 0; row < 4; ++row) {
            if (row == col) continue;
            // Copied first, because the loop below overwrites a[row][col].
            const double factor = a[row][col];
            if (factor == 0.0) continue;
            for (int k = 0; k < 8; ++k)
                a[row][k] -= factor * a[col][k];
        }
    }
    if (inverse) {
        for (int row = 0; row < 4; ++row) {
            for (int col = 0; col < 4; ++col)
                (*inverse)(row, col) = static_cast<float>(a[row][col + 4]);
        }
    }
    return true;
}

}  // namespace

float Matrix4x4::determinant() const {
    double det = 0.0;
    // The result can be ignored, since a singular matrix has already set det to 0.
    Eliminate(*this, det, nullptr);
    return static_cast<float>(det);
}

Matrix4x4 Matrix4x4::inverse() const {
    double det = 0.0;
    Matrix4x4 r;
    if (!Eliminate(*this, det, &r)) return zero();
    return r;
}

}  // namespace engine
