/*
 * Checks the 4x4 matrix type against independent arithmetic: quaternion maths, hand-computed
 * corners and inverses. A small table of position, rotation and scale rows feeds the composition,
 * inversion and decomposition tests, and each loop names its row through a scoped trace so that a
 * failure can be placed. Projection and view tests build one matrix and push known points through
 * it. The tests share only constant data and the elementwise comparison helper, so they can run in
 * any order.
 */
#include <gtest/gtest.h>

#include "engine/math/Matrix4x4.h"
#include "tests/engine/math/MathAssertions.h"

namespace engine {
namespace {

// Compares all sixteen entries with one absolute tolerance, not a relative one, so the tolerance
// has to suit the largest entry. A translation of 100 next to rotation terms below 1 gets the same
// allowance as they do.
bool MatricesNear(const Matrix4x4& a, const Matrix4x4& b, float tolerance) {
    for (int i = 0; i < 16; ++i) {
        if (std::abs(a.m[i] - b.m[i]) > tolerance) return false;
    }
    return true;
}

// One placement to try; the euler angles are in degrees, as Quaternion::Euler takes them.
struct TrsCase {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

// The rows go from the identity through a move with a single turn, uneven scale and uniform shrink
// to a mirror. The last row has a negative z scale, so its determinant is negative and the
// decomposition test has to skip it.
const TrsCase kTrsCases[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},          {{1, 2, 3}, {0, 90, 0}, {1, 1, 1}},
    {{-4, 0.5f, 9}, {10, 20, 30}, {2, 3, 4}},   {{0, 0, 0}, {80, 200, 300}, {0.5f, 0.5f, 0.5f}},
    {{100, -50, 25}, {45, 45, 45}, {1, 2, -1}},
};

TEST(Matrix4x4Test, StorageIsColumnMajor) {
    const Matrix4x4 t = Matrix4x4::Translate({7, 8, 9});
    // An entry sits at column * 4 + row, so the translation in column 3 starts at index 12, and
    // t(0, 3) takes the row first.
    EXPECT_EQ(t.m[12], 7);
    EXPECT_EQ(t.m[13], 8);
    EXPECT_EQ(t.m[14], 9);
    EXPECT_EQ(t(0, 3), 7);
    EXPECT_TRUE((t.GetColumn(3) == Vector4{7, 8, 9, 1}));
    EXPECT_TRUE((t.GetRow(0) == Vector4{1, 0, 0, 7}));
    EXPECT_EQ(t.data(), &t.m[0]);
    Matrix4x4 s = Matrix4x4::identity();
    s.SetColumn(1, {1, 2, 3, 4});
    // Column 1 fills indices 4 to 7, so its third value, 3, is at row 2, column 1.
    EXPECT_EQ(s(2, 1), 3);
    EXPECT_TRUE(s.transpose().GetRow(1) == s.GetColumn(1));
}

TEST(Matrix4x4Test, TrsAgreesWithScaleThenRotateThenMove) {
    // The origin shows the translation alone, each unit axis shows one column of the matrix, and
    // the last probe mixes all of them.
    const Vector3 probes[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1.5f, -2, 3}};
    for (const auto& c : kTrsCases) {
        SCOPED_TRACE(fmt::format("pos {} euler {} scale {}", c.position, c.euler, c.scale));
        const Quaternion q = Quaternion::Euler(c.euler);
        const Matrix4x4 m = Matrix4x4::TRS(c.position, q, c.scale);
        // Products apply right to left to a point, so scale has to be the rightmost factor. With
        // Translate on the right instead, the position would itself be scaled and rotated.
        EXPECT_TRUE(MatricesNear(
            m, Matrix4x4::Translate(c.position) * Matrix4x4::Rotate(q) * Matrix4x4::Scale(c.scale), 1e-5f));
        for (const Vector3& p : probes) {
            const Vector3 expected = c.position + q * Vector3::Scale(c.scale, p);
            EXPECT_VEC_NEAR(m.MultiplyPoint3x4(p), expected, 1e-4f);
            EXPECT_VEC_NEAR(m.MultiplyPoint(p), expected, 1e-4f);
            // MultiplyVector leaves the translation out, so the expected value lacks c.position
            // and the origin probe must give zero.
            EXPECT_VEC_NEAR(m.MultiplyVector(p), q * Vector3::Scale(c.scale, p), 1e-4f);
        }
    }
}

TEST(Matrix4x4Test, InverseUndoesTrs) {
    for (const auto& c : kTrsCases) {
        SCOPED_TRACE(fmt::format("pos {} euler {} scale {}", c.position, c.euler, c.scale));
        const Matrix4x4 m = Matrix4x4::TRS(c.position, Quaternion::Euler(c.euler), c.scale);
        // Both orders are checked because a matrix that undoes m from one side only within
        // rounding would still pass a single check.
        EXPECT_TRUE(MatricesNear(m.inverse() * m, Matrix4x4::identity(), 1e-5f));
        EXPECT_TRUE(MatricesNear(m * m.inverse(), Matrix4x4::identity(), 1e-4f));
        // Translation and rotation leave volume unchanged, so only the scale counts: 2 * 3 * 4 =
        // 24 for the third row, and 1 * 2 * -1 = -2 for the mirror.
        EXPECT_NEAR(m.determinant(), c.scale.x * c.scale.y * c.scale.z, 1e-4f);
    }
}

TEST(Matrix4x4Test, InverseOfSingularIsZero) {
    // Flattening y loses information, so no inverse exists. Callers get the zero matrix and can
    // test for it, rather than entries divided by zero.
    const Matrix4x4 flat = Matrix4x4::Scale({1, 0, 1});
    EXPECT_EQ(flat.determinant(), 0.0f);
    EXPECT_TRUE(flat.inverse() == Matrix4x4::zero());
}

TEST(Matrix4x4Test, RotationAndScaleComeBackOutOfTrs) {
    for (const auto& c : kTrsCases) {
        if (c.scale.x < 0 || c.scale.y < 0 || c.scale.z < 0) continue;  // mirrors cannot round-trip
        SCOPED_TRACE(fmt::format("euler {} scale {}", c.euler, c.scale));
        const Quaternion q = Quaternion::Euler(c.euler);
        const Matrix4x4 m = Matrix4x4::TRS(c.position, q, c.scale);
        EXPECT_ROT_NEAR(m.rotation(), q, 1e-3f);
        EXPECT_VEC_NEAR(m.lossyScale(), c.scale, 1e-5f);
        // The tolerance is zero because the position has to come back exactly as it was put in,
        // with no arithmetic on the way.
        EXPECT_VEC_NEAR(m.GetPosition(), c.position, 0.0f);
    }
}

TEST(Matrix4x4Test, MirroredMatrixReportsTheMirrorInX) {
    const Vector3 position{1, 2, 3};
    const Matrix4x4 m = Matrix4x4::TRS(position, Quaternion::Euler(10, 20, 30), {1, 2, -1});
    const Vector3 scale = m.lossyScale();
    EXPECT_VEC_NEAR(scale, (Vector3{1, 2, 1}), 1e-5f);
    // A matrix can't tell which axis was mirrored, since a mirror in z equals a mirror in x
    // followed by a half turn about y. The lengths come back positive as (1, 2, 1) and the
    // rotation assumes the flip is in x, so negating scale.x is what restores m.
    const Matrix4x4 rebuilt = Matrix4x4::TRS(position, m.rotation(), {-scale.x, scale.y, scale.z});
    EXPECT_TRUE(MatricesNear(rebuilt, m, 1e-5f));
}

TEST(Matrix4x4Test, PerspectiveMapsNearAndFarToGlClipDepth) {
    const float zNear = 0.1f;
    const float zFar = 100.0f;
    const float aspect = 16.0f / 9.0f;
    const Matrix4x4 p = Matrix4x4::Perspective(60, aspect, zNear, zFar);
    // At depth d the frustum's top edge is at d * tan(fovY / 2), its right edge at that times the aspect.
    const float top = std::tan(30 * Mathf::Deg2Rad);
    // With top = tan(30) = 0.577, the near corner is about (0.103, 0.058, 0.1) and the far one
    // about (-102.6, -57.7, 100). Both land on the unit square only because MultiplyPoint divides
    // by w.
    const struct {
        const char* name;
        Vector3 view;
        Vector3 ndc;
    } cases[] = {
        {"near centre", {0, 0, zNear}, {0, 0, -1}},
        {"far centre", {0, 0, zFar}, {0, 0, 1}},
        {"near top right", {top * aspect * zNear, top * zNear, zNear}, {1, 1, -1}},
        {"far bottom left", {-top * aspect * zFar, -top * zFar, zFar}, {-1, -1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_VEC_NEAR(p.MultiplyPoint(c.view), c.ndc, 1e-4f);
    }
    // Depth grows with distance; points behind the camera get w < 0 and are clipped.
    EXPECT_LT(p.MultiplyPoint({0, 0, 1}).z, p.MultiplyPoint({0, 0, 2}).z);
    // The raw Vector4 product is used here since the divide in MultiplyPoint would hide the sign
    // of w.
    EXPECT_LT((p * Vector4{0, 0, -1, 1}).w, 0.0f);
}

TEST(Matrix4x4Test, OrthoMapsTheBoxToTheClipCube) {
    const Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -2, 2, 0.5f, 50);
    EXPECT_VEC_NEAR(o.MultiplyPoint({-4, -2, 0.5f}), (Vector3{-1, -1, -1}), 1e-5f);
    EXPECT_VEC_NEAR(o.MultiplyPoint({4, 2, 50}), (Vector3{1, 1, 1}), 1e-5f);
    // Orthographic depth is linear, so the middle, (0.5 + 50) / 2 = 25.25, maps to 0.
    EXPECT_VEC_NEAR(o.MultiplyPoint({0, 0, 25.25f}), (Vector3{0, 0, 0}), 1e-5f);
}

TEST(Matrix4x4Test, DegenerateProjectionsDoNotProduceInfinities) {
    // The inputs are a zero aspect, equal near and far planes, a zero field of view and a box of
    // no width. Each makes a divisor of the usual projection formula zero.
    for (const Matrix4x4& m : {Matrix4x4::Perspective(60, 0, 0.1f, 10), Matrix4x4::Perspective(60, 1, 5, 5),
                               Matrix4x4::Perspective(0, 1, 0.1f, 10), Matrix4x4::Ortho(1, 1, 0, 1, 0, 1)}) {
        for (float v : m.m)
            EXPECT_TRUE(std::isfinite(v));
    }
}

TEST(Matrix4x4Test, LookAtPutsTheTargetStraightAhead) {
    const struct {
        const char* name;
        Vector3 eye;
        Vector3 target;
    } cases[] = {
        {"along +z", {0, 0, -5}, {0, 0, 0}},
        {"from the side", {10, 2, 3}, {-1, 0, 4}},
        {"straight down", {0, 10, 0}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Matrix4x4 view = Matrix4x4::LookAt(c.eye, c.target);
        EXPECT_VEC_NEAR(view.MultiplyPoint3x4(c.eye), Vector3::zero(), 1e-4f);
        // The target must end on the +z axis at its true distance, which shows that the view
        // neither scales nor looks along -z. From the side that distance is sqrt(121 + 4 + 1),
        // about 11.2.
        EXPECT_VEC_NEAR(view.MultiplyPoint3x4(c.target), (Vector3{0, 0, Vector3::Distance(c.eye, c.target)}),
                        1e-4f);
    }
    // A camera at the origin looking along +x sees world -z (its left hand) on screen left.
    const Matrix4x4 view = Matrix4x4::LookAt(Vector3::zero(), Vector3::right());
    EXPECT_VEC_NEAR(view.MultiplyPoint3x4({0, 0, 1}), (Vector3{-1, 0, 0}), 1e-5f);
    EXPECT_VEC_NEAR(view.MultiplyPoint3x4({0, 1, 0}), (Vector3{0, 1, 0}), 1e-5f);
}

TEST(Matrix4x4Test, LookAtIsTheInverseOfTheCameraPlacement) {
    const Vector3 eye{3, 4, 5};
    const Quaternion camera = Quaternion::LookRotation(Vector3{-1, -0.5f, 2});
    // Only the direction to the target matters, so one unit ahead of the eye is enough. The camera
    // rotation is built from a direction alone, just as LookAt works, so the two can agree on
    // roll.
    const Matrix4x4 view = Matrix4x4::LookAt(eye, eye + camera * Vector3::forward());
    const Matrix4x4 placement = Matrix4x4::TRS(eye, camera, Vector3::one());
    EXPECT_TRUE(MatricesNear(view, placement.inverse(), 1e-5f));
}

}  // namespace
}  // namespace engine
