/*
 * Covers the float and integer vector types: handedness, angles, projections, interpolation,
 * damping and conversions. The 3D cross product fixes the sign that signed angles rely on, and 2D
 * angles have their own counterclockwise rule. The damping tests step a value through many frames,
 * passing the same velocity variable back in each time, and check every frame as well as the end.
 * The other tests compare single calls with hand-worked results.
 */
#include <gtest/gtest.h>

#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"
#include "tests/engine/math/MathAssertions.h"

namespace engine {
namespace {

TEST(Vector3Test, CrossFollowsOurHandedness) {
    // The three products are the cyclic order up, forward, right; swapping the operands of any of
    // them flips the sign.
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_EQ(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up());
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
}

TEST(Vector3Test, AngleTable) {
    // The sign tells whether the turn from `from` to `to` is positive about `axis`, so the same 90
    // degrees gives 90 to the right and -90 to the left. Opposite vectors have no side and report
    // +180.
    const struct {
        const char* name;
        Vector3 from;
        Vector3 to;
        Vector3 axis;
        float unsignedAngle;
        float signedAngle;
    } cases[] = {
        {"forward to right about up", Vector3::forward(), Vector3::right(), Vector3::up(), 90, 90},
        {"forward to left about up", Vector3::forward(), Vector3::left(), Vector3::up(), 90, -90},
        {"forward to down about right", Vector3::forward(), Vector3::down(), Vector3::right(), 90, 90},
        {"right to up about forward", Vector3::right(), Vector3::up(), Vector3::forward(), 90, 90},
        {"lengths do not matter", {0, 0, 5}, {3, 0, 3}, Vector3::up(), 45, 45},
        {"opposite", Vector3::forward(), Vector3::back(), Vector3::up(), 180, 180},
        {"tiny angle stays accurate",
         Vector3::forward(),
         {0.0001f, 0, 1},
         Vector3::up(),
         0.0057296f,
         0.0057296f},
        {"zero vector gives zero", Vector3::zero(), Vector3::up(), Vector3::up(), 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The tiny row is 0.0001 radians, or 0.0057 degrees. Its cosine rounds to 1 in a float, so
        // an arccosine would return 0 and miss by more than this tolerance.
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.unsignedAngle, 1e-4f);
        EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, c.axis), c.signedAngle, 1e-4f);
    }
}

TEST(Vector3Test, NormalizedOfTinyVectorIsZero) {
    // A length of 1e-6 is treated as no direction at all, so callers get zero and not a unit
    // vector made of rounding noise.
    EXPECT_EQ((Vector3{1e-6f, 0, 0}).normalized(), Vector3::zero());
    EXPECT_NEAR((Vector3{0, 3, 4}).normalized().magnitude(), 1.0f, 1e-6f);
    Vector3 v{0, 0, 2};
    v.Normalize();
    EXPECT_EQ(v, Vector3::forward());
}

TEST(Vector3Test, EqualityIsApproximate) {
    // A difference near 1e-6 counts as equal and 1e-4 does not. EXPECT_EQ on a Vector3 uses this
    // same operator, so those checks are approximate too.
    EXPECT_TRUE((Vector3{1, 2, 3} == Vector3{1, 2, 3.000001f}));
    EXPECT_FALSE((Vector3{1, 2, 3} == Vector3{1, 2, 3.0001f}));
    EXPECT_TRUE((Vector3{1, 2, 3} != Vector3{1, 2, 3.0001f}));
}

TEST(Vector3Test, ProjectionsAndReflection) {
    const Vector3 v{3, 4, 5};
    // Dividing by the squared length of the axis makes its length drop out: 8 / 4 = 2, and 2 * (0,
    // 2, 0) = (0, 4, 0). A zero axis would divide by zero, so it has to give zero.
    EXPECT_EQ(Vector3::Project(v, {0, 2, 0}), (Vector3{0, 4, 0}));
    EXPECT_EQ(Vector3::Project(v, Vector3::zero()), Vector3::zero());
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::up()), (Vector3{3, 0, 5}));
    // Reflection takes away twice the part along the normal: -1 - 2 * -1 = 1 in y, with x
    // untouched.
    EXPECT_EQ(Vector3::Reflect({1, -1, 0}, Vector3::up()), (Vector3{1, 1, 0}));
}

TEST(Vector3Test, MoveTowardsAndClampMagnitudeNeverOvershoot) {
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), {10, 0, 0}, 3), (Vector3{3, 0, 0}));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), {10, 0, 0}, 30), (Vector3{10, 0, 0}));
    // Start and target coincide, so there is no direction to step in and the value must simply
    // stay.
    EXPECT_EQ(Vector3::MoveTowards(Vector3::one(), Vector3::one(), 1), Vector3::one());
    // The length is 50, so clamping to 5 divides by ten; the vector in the next check is already
    // short enough and stays as it is.
    EXPECT_EQ(Vector3::ClampMagnitude({0, 30, 40}, 5), (Vector3{0, 3, 4}));
    EXPECT_EQ(Vector3::ClampMagnitude({0, 3, 4}, 50), (Vector3{0, 3, 4}));
}

TEST(Vector3Test, SlerpFollowsTheArcAndBlendsLength) {
    // Direction follows the arc while length is blended on its own, so lengths 2 and 4 meet at 3
    // halfway. A zero end has no direction, which leaves a straight blend as the one sensible
    // path.
    const struct {
        const char* name;
        Vector3 a;
        Vector3 b;
        float t;
        Vector3 expected;
    } cases[] = {
        {"quarter arc", Vector3::forward(), Vector3::right(), 0.5f, Vector3{1, 0, 1}.normalized()},
        {"length blends", {0, 0, 2}, {4, 0, 0}, 0.5f, Vector3{1, 0, 1}.normalized() * 3},
        {"clamped", Vector3::forward(), Vector3::right(), 2, Vector3::right()},
        {"opposite still stays on the sphere", Vector3::forward(), Vector3::back(), 0.5f, Vector3::zero()},
        {"zero end falls back to lerp", Vector3::zero(), {2, 0, 0}, 0.5f, {1, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector3 r = Vector3::Slerp(c.a, c.b, c.t);
        // An expected zero is a marker, not a result. Between opposite vectors any great circle
        // will do, so the midpoint is only required to have unit length and be perpendicular to
        // the start.
        if (c.expected == Vector3::zero()) {
            EXPECT_NEAR(r.magnitude(), 1.0f, 1e-5f);
            EXPECT_NEAR(Vector3::Dot(r, c.a), 0.0f, 1e-5f);
        } else {
            EXPECT_VEC_NEAR(r, c.expected, 1e-5f);
        }
    }
}

TEST(Vector3Test, RotateTowardsLimitsAngleAndLength) {
    // The two limits work separately: up to 30 degrees of the 90 that remain, and up to 1 unit of
    // length, so 2 becomes 3 and not 5.
    const Vector3 r = Vector3::RotateTowards({0, 0, 2}, {5, 0, 0}, 30, 1);
    EXPECT_NEAR(Vector3::Angle(r, Vector3::forward()), 30, 1e-3f);
    EXPECT_NEAR(r.magnitude(), 3, 1e-5f);
    EXPECT_VEC_NEAR(Vector3::RotateTowards({0, 0, 2}, {5, 0, 0}, 360, 100), (Vector3{5, 0, 0}), 1e-5f);
    // Opposite vectors define no plane to turn in, yet the step must still cover the full 45
    // degrees.
    EXPECT_NEAR(Vector3::Angle(Vector3::RotateTowards(Vector3::forward(), Vector3::back(), 45, 0),
                               Vector3::forward()),
                45, 1e-3f);
}

TEST(Vector3Test, SmoothDampConvergesWithoutOvershooting) {
    const Vector3 target{3, -4, 12};
    // The first row tests the speed cap from rest; the second starts at twenty times the target
    // vector per second, fast enough to fly past it.
    const struct {
        const char* name;
        Vector3 startVelocity;
        float maxSpeed;
    } cases[] = {
        {"from rest, speed limited", Vector3::zero(), 10},
        {"arriving fast would overshoot", target * 20, Mathf::Infinity},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Vector3 value = Vector3::zero();
        Vector3 velocity = c.startVelocity;
        for (int frame = 0; frame < 600; ++frame) {
            const Vector3 before = value;
            value = Vector3::SmoothDamp(value, target, velocity, 0.25f, c.maxSpeed, 1.0f / 60.0f);
            // The speed bound, 10 / 60 or about 0.167 units a frame, is checked for the start from
            // rest, as the other row sets no finite limit.
            if (c.startVelocity == Vector3::zero()) {
                ASSERT_LE(Vector3::Distance(before, value), c.maxSpeed / 60.0f + 1e-4f) << "frame " << frame;
            }
            // The distance left may never grow, which rules out oscillating around the target or
            // drifting away from it.
            ASSERT_LE(Vector3::Distance(value, target), Vector3::Distance(before, target) + 1e-5f)
                << "frame " << frame;
            // Never passes the target along the line of approach.
            ASSERT_GE(Vector3::Dot(target - value, target), -1e-4f) << "frame " << frame;
        }
        EXPECT_VEC_NEAR(value, target, 1e-3f);
    }
}

TEST(Vector3Test, OrthoNormalizeMakesAPerpendicularPair) {
    Vector3 normal{0, 2, 0};
    Vector3 tangent{1, 1, 0};
    // Both arguments are changed in place. The normal keeps its direction and only gets unit
    // length; the tangent loses its part along the normal, so (1, 1, 0) becomes (1, 0, 0).
    Vector3::OrthoNormalize(normal, tangent);
    EXPECT_EQ(normal, Vector3::up());
    EXPECT_EQ(tangent, Vector3::right());
    Vector3 n2 = Vector3::up();
    Vector3 parallel = Vector3::up();
    // A tangent parallel to the normal has nothing left after that, so some perpendicular must be
    // chosen; which one is left open.
    Vector3::OrthoNormalize(n2, parallel);
    EXPECT_NEAR(Vector3::Dot(n2, parallel), 0.0f, 1e-6f);
    EXPECT_NEAR(parallel.magnitude(), 1.0f, 1e-6f);
}

TEST(Vector2Test, AnglesArePositiveCounterClockwise) {
    const struct {
        Vector2 from;
        Vector2 to;
        float expected;
    } cases[] = {
        {Vector2::right(), Vector2::up(), 90},   {Vector2::right(), Vector2::down(), -90},
        {Vector2::up(), Vector2::left(), 90},    {{1, 1}, {-1, 1}, 90},
        {Vector2::right(), Vector2::right(), 0},
    };
    for (const auto& c : cases) {
        // The sign needs no axis in 2D: a turn from right to up is +90 and one from right to down
        // is -90.
        EXPECT_NEAR(Vector2::SignedAngle(c.from, c.to), c.expected, 1e-4f);
        EXPECT_NEAR(Vector2::Angle(c.from, c.to), std::abs(c.expected), 1e-4f);
    }
    EXPECT_EQ(Vector2::Perpendicular(Vector2::right()), Vector2::up());
    EXPECT_EQ(Vector2::Cross(Vector2::right(), Vector2::up()), 1);
}

TEST(Vector2Test, SmoothDampArrivesWithoutOvershooting) {
    const Vector2 target{-30, 40};
    Vector2 value;
    Vector2 velocity = target * 20;  // fast enough to pass the target without the guard
    for (int frame = 0; frame < 300; ++frame) {
        value = Vector2::SmoothDamp(value, target, velocity, 0.2f, Mathf::Infinity, 1.0f / 60.0f);
        ASSERT_GE(Vector2::Dot(target - value, target), -1e-3f) << "frame " << frame;
    }
    // Once the target is reached the velocity must be zero as well, or the next call would push
    // the value off again.
    EXPECT_EQ(value, target);
    EXPECT_EQ(velocity, Vector2::zero());
}

TEST(Vector2Test, ConvertsToAndFromVector3) {
    EXPECT_EQ(Vector3::FromVector2({1, 2}, 3), (Vector3{1, 2, 3}));
    EXPECT_EQ((Vector3{1, 2, 3}).xy(), (Vector2{1, 2}));
    EXPECT_EQ(Vector4::FromVector3({1, 2, 3}, 1).xyz(), (Vector3{1, 2, 3}));
}

TEST(VectorIntTest, RoundingConversions) {
    // Halves round to the even neighbour, so 2.5 gives 2 and -0.5 gives 0.
    EXPECT_EQ(Vector2Int::RoundToInt({2.5f, -0.5f}), (Vector2Int{2, 0}));
    // Floor goes down and not towards zero, so -0.1 becomes -1; a plain cast would give 0.
    EXPECT_EQ(Vector2Int::FloorToInt({-0.1f, 1.9f}), (Vector2Int{-1, 1}));
    EXPECT_EQ(Vector3Int::CeilToInt({0.1f, -0.9f, 3}), (Vector3Int{1, 0, 3}));
    EXPECT_EQ((Vector3Int{1, 2, 3}).ToVector3(), (Vector3{1, 2, 3}));
    Vector2Int cell{-5, 50};
    // Each component is clamped on its own and the upper bound is included, so 50 becomes 10 and
    // not 9.
    cell.Clamp(Vector2Int::zero(), {10, 10});
    EXPECT_EQ(cell, (Vector2Int{0, 10}));
}

}  // namespace
}  // namespace engine
