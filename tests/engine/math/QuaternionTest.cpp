/*
 * Pins down the conventions of the quaternion type, then its accuracy and its edge cases. Axis
 * turns fix the handedness first, and the Euler, product and look tests build on AngleAxis as
 * their reference. Most tests walk a local table and compare either rotated vectors or whole
 * rotations, because different angle triples and both signs of a quaternion can describe the same
 * turn. Zero vectors, opposite directions and gimbal lock have their own cases, since the plain
 * formulas break down there.
 */
#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "tests/engine/math/MathAssertions.h"

namespace engine {
namespace {

// One turn of `angle` degrees about `axis`, with the direction that `input` must end up pointing
// in.
struct AxisTurnCase {
    const char* name;
    Vector3 axis;
    float angle;
    Vector3 input;
    Vector3 expected;
};

// Pins the handedness: positive turns in our left-handed axes.
const AxisTurnCase kAxisTurns[] = {
    {"yaw +90 turns forward to right", Vector3::up(), 90, Vector3::forward(), Vector3::right()},
    {"yaw +90 turns right to back", Vector3::up(), 90, Vector3::right(), Vector3::back()},
    {"yaw -90 turns forward to left", Vector3::up(), -90, Vector3::forward(), Vector3::left()},
    {"pitch +90 turns forward to down", Vector3::right(), 90, Vector3::forward(), Vector3::down()},
    {"pitch +90 turns up to forward", Vector3::right(), 90, Vector3::up(), Vector3::forward()},
    {"roll +90 turns right to up", Vector3::forward(), 90, Vector3::right(), Vector3::up()},
    {"roll +90 turns up to left", Vector3::forward(), 90, Vector3::up(), Vector3::left()},
    {"yaw 180 turns forward to back", Vector3::up(), 180, Vector3::forward(), Vector3::back()},
    {"unnormalised axis is normalised", Vector3{0, 5, 0}, 90, Vector3::forward(), Vector3::right()},
    {"zero axis is the identity", Vector3::zero(), 90, Vector3::forward(), Vector3::forward()},
};

TEST(QuaternionTest, AxisTurnsFollowOurHandedness) {
    for (const auto& c : kAxisTurns) {
        SCOPED_TRACE(c.name);
        // Rotating a direction and checking where it lands tests the sign convention itself, which
        // comparing quaternion components would not show. The last two rows cover axis length: (0,
        // 5, 0) must act like up, and a zero axis must leave the input as it is.
        EXPECT_VEC_NEAR(Quaternion::AngleAxis(c.angle, c.axis) * c.input, c.expected, 1e-5f);
    }
}

TEST(QuaternionTest, EulerMatchesTheSameTurnsAboutEachAxis) {
    // With one angle set, order can't matter, so this fixes just which component drives which
    // axis: x turns about right, y about up and z about forward.
    const struct {
        Vector3 euler;
        Quaternion expected;
    } cases[] = {
        {{0, 90, 0}, Quaternion::AngleAxis(90, Vector3::up())},
        {{90, 0, 0}, Quaternion::AngleAxis(90, Vector3::right())},
        {{0, 0, 90}, Quaternion::AngleAxis(90, Vector3::forward())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{}", c.euler));
        EXPECT_ROT_NEAR(Quaternion::Euler(c.euler), c.expected, 1e-4f);
    }
}

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
    const Quaternion q = Quaternion::Euler(30, 40, 50);
    // The rightmost factor acts first, so the product reads y, x, z while the turns happen as z,
    // x, y. The three angles differ and none is zero, so another order would give another rotation
    // and fail.
    const Quaternion composed = Quaternion::AngleAxis(40, Vector3::up()) *
                                Quaternion::AngleAxis(30, Vector3::right()) *
                                Quaternion::AngleAxis(50, Vector3::forward());
    EXPECT_ROT_NEAR(q, composed, 1e-4f);
    // Roll first leaves forward alone, so a yaw-and-pitch aim is independent of z.
    EXPECT_VEC_NEAR(Quaternion::Euler(30, 40, 50) * Vector3::forward(),
                    Quaternion::Euler(30, 40, 0) * Vector3::forward(), 1e-5f);
}

TEST(QuaternionTest, ProductAppliesTheRightOperandFirst) {
    // Both products use the same two quarter turns, so nothing but the operand order can separate
    // their results.
    const Quaternion yaw = Quaternion::AngleAxis(90, Vector3::up());
    const Quaternion pitch = Quaternion::AngleAxis(90, Vector3::right());
    // Pitch first: forward -> down, then yaw leaves down alone.
    EXPECT_VEC_NEAR((yaw * pitch) * Vector3::forward(), Vector3::down(), 1e-5f);
    // Yaw first: forward -> right, then pitch about x leaves right alone.
    EXPECT_VEC_NEAR((pitch * yaw) * Vector3::forward(), Vector3::right(), 1e-5f);
}

TEST(QuaternionTest, EulerAnglesRoundTrip) {
    // These triples are already in the form eulerAngles returns: x within 90 degrees of level,
    // written as 0 to 90 or 270 to 360, and y and z from 0 up to 360. An x of 100 could not
    // round-trip, since (100, 0, 0) is the same rotation as (80, 180, 180). The 89 and 271 rows
    // sit one degree from the poles, where y and z must still be told apart.
    const Vector3 cases[] = {
        {0, 0, 0},    {10, 20, 30},  {45, 135, 225}, {80, 350, 10}, {280, 100, 200},
        {89, 45, 45}, {271, 10, 20}, {0, 359, 0},    {0, 180, 0},   {30, 0, 300},
    };
    for (const Vector3& e : cases) {
        SCOPED_TRACE(fmt::format("{}", e));
        EXPECT_VEC_NEAR(Quaternion::Euler(e).eulerAngles(), e, 2e-3f);
    }
}

TEST(QuaternionTest, EulerAnglesAreInZeroTo360) {
    // Plain wrapping takes (370, 725, -725) to (10, 5, 355). The last row is the hard one:
    // -0.00001 + 360 rounds to exactly 360 in a float, so adding a full turn to negative angles
    // isn't enough to stay below the limit.
    const Vector3 cases[] = {{-10, -20, -30}, {370, 725, -725}, {-90, 0, 0}, {0, -0.00001f, 0}};
    for (const Vector3& e : cases) {
        SCOPED_TRACE(fmt::format("{}", e));
        const Quaternion q = Quaternion::Euler(e);
        const Vector3 out = q.eulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(out[i], 0.0f);
            EXPECT_LT(out[i], 360.0f);
        }
        // The angles may differ from the input triple, so it is the rotation they describe that
        // has to match.
        EXPECT_ROT_NEAR(Quaternion::Euler(out), q, 1e-3f);
    }
}

TEST(QuaternionTest, EulerAnglesAtGimbalLockFoldTheTurnIntoY) {
    // With x at a pole, y and z turn about the same line and only their combination survives.
    // Looking down it is y - z, so (90, 30, 20) gives y = 10; looking up it is y + z, so (-90, 30,
    // 20) gives y = 50. z is reported as 0 and x as 90 or 270.
    const struct {
        Vector3 euler;
        Vector3 expected;
    } cases[] = {
        {{90, 30, 0}, {90, 30, 0}},
        {{90, 30, 20}, {90, 10, 0}},  // looking straight down, y and z turn the
                                      // same way round
        {{-90, 30, 0}, {270, 30, 0}},
        {{-90, 30, 20}, {270, 50, 0}},
        {{270, 0, 45}, {270, 45, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{}", c.euler));
        const Quaternion q = Quaternion::Euler(c.euler);
        // The tolerance is much wider than in the plain round trip, as angles are less precise at
        // the poles.
        EXPECT_VEC_NEAR(q.eulerAngles(), c.expected, 0.05f);
        EXPECT_ROT_NEAR(Quaternion::Euler(q.eulerAngles()), q, 0.01f);
    }
}

TEST(QuaternionTest, LookRotationAimsForwardAndKeepsUp) {
    // Forward is met exactly, while up is only a hint that gets bent until it is perpendicular.
    // For forward (0, 1, 1), removing the forward part from (0, 1, 0) leaves (0, 0.5, -0.5), hence
    // the expected (0, 1, -1) direction. When up is parallel to forward nothing is left, so a
    // substitute must be picked; looking straight down, the top then points forward.
    const struct {
        const char* name;
        Vector3 forward;
        Vector3 up;
        Vector3 expectedForward;
        Vector3 expectedUp;
    } cases[] = {
        {"forward is identity", Vector3::forward(), Vector3::up(), Vector3::forward(), Vector3::up()},
        {"right", Vector3::right(), Vector3::up(), Vector3::right(), Vector3::up()},
        {"back", Vector3::back(), Vector3::up(), Vector3::back(), Vector3::up()},
        {"unnormalised diagonal", {3, 0, 3}, Vector3::up(), Vector3{1, 0, 1}.normalized(), Vector3::up()},
        {"pitched up keeps up in the vertical plane",
         {0, 1, 1},
         Vector3::up(),
         Vector3{0, 1, 1}.normalized(),
         Vector3{0, 1, -1}.normalized()},
        {"rolled up vector", Vector3::forward(), Vector3::right(), Vector3::forward(), Vector3::right()},
        {"straight down with parallel up still aims", Vector3::down(), Vector3::up(), Vector3::down(),
         Vector3::forward()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        // Forward and up together fix all three axes, so these two checks determine the whole
        // rotation.
        EXPECT_VEC_NEAR(q * Vector3::forward(), c.expectedForward, 1e-5f);
        EXPECT_VEC_NEAR(q * Vector3::up(), c.expectedUp, 1e-5f);
    }
}

TEST(QuaternionTest, LookRotationOfZeroIsIdentity) {
    // A zero vector has no direction to aim at, and the result must be exactly the identity, hence
    // the zero tolerance.
    EXPECT_ROT_NEAR(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity(), 0.0f);
}

TEST(QuaternionTest, LookRotationMatchesEulerYawAndPitch) {
    // Yaw 90 then pitch -30 (looking up) aims right and upwards.
    const Quaternion q = Quaternion::Euler(-30, 90, 0);
    // The aim is (cos 30, sin 30, 0), about (0.866, 0.5, 0). A direction carries no roll, so
    // LookRotation can give q back only because its z angle is 0.
    const Vector3 aim = q * Vector3::forward();
    EXPECT_GT(aim.y, 0.0f);
    EXPECT_ROT_NEAR(Quaternion::LookRotation(aim), q, 1e-3f);
}

TEST(QuaternionTest, FromToRotationTurnsFromIntoTo) {
    // For opposite vectors the cross product vanishes and any perpendicular axis will do, so the
    // checks look at the outcome and not at the axis chosen.
    const struct {
        const char* name;
        Vector3 from;
        Vector3 to;
    } cases[] = {
        {"forward to right", Vector3::forward(), Vector3::right()},
        {"unnormalised", {0, 0, 5}, {0, 2, 2}},
        {"same direction", Vector3::up(), {0, 3, 0}},
        {"opposite along x", Vector3::right(), Vector3::left()},
        {"opposite along a diagonal", {1, 1, 1}, {-1, -1, -1}},
        {"almost opposite", Vector3::forward(), Vector3{0.0001f, 0, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        // Near-opposite inputs leave very small terms to normalise, which is where a result could
        // lose its unit length.
        EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, 1e-5f);
        EXPECT_VEC_NEAR(q * c.from.normalized(), c.to.normalized(), 1e-4f);
        // Many rotations take one vector to the other; matching the angle between them proves the
        // smallest was chosen, such as 45 degrees for (0, 0, 5) to (0, 2, 2).
        EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), Vector3::Angle(c.from, c.to), 0.01f);
    }
}

TEST(QuaternionTest, FromToRotationWithZeroIsIdentity) {
    EXPECT_ROT_NEAR(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()), Quaternion::identity(), 0.0f);
    EXPECT_ROT_NEAR(Quaternion::FromToRotation(Vector3::up(), Vector3::zero()), Quaternion::identity(), 0.0f);
}

TEST(QuaternionTest, SlerpTakesTheShortWayRound) {
    const Quaternion a = Quaternion::AngleAxis(10, Vector3::up());
    const Quaternion b = Quaternion::AngleAxis(350, Vector3::up());  // -10 degrees, stored with w < 0
    // The test means nothing unless the two quaternions lie on opposite sides, so that is asserted
    // first. Their half angles are 5 and 175 degrees, which makes the dot product cos(170), about
    // -0.98.
    ASSERT_LT(Quaternion::Dot(a, b), 0.0f);
    // The short way is 20 degrees through zero, so t = 0.25 gives 10 - 5 = 5. The long way would
    // pass through 180 instead. Values of t outside 0 to 1 are clamped, so -1 and 2 give the two
    // ends.
    const struct {
        float t;
        float expectedYaw;  // in (-180, 180]
    } cases[] = {{0, 10}, {0.25f, 5}, {0.5f, 0}, {1, -10}, {-1, 10}, {2, -10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_ROT_NEAR(Quaternion::Slerp(a, b, c.t), Quaternion::AngleAxis(c.expectedYaw, Vector3::up()),
                        1e-3f);
        // Lerp is held to a looser tolerance because blending components in a straight line
        // doesn't turn at an even rate.
        EXPECT_ROT_NEAR(Quaternion::Lerp(a, b, c.t), Quaternion::AngleAxis(c.expectedYaw, Vector3::up()),
                        0.05f);
    }
    // Unclamped keeps going past the end.
    EXPECT_ROT_NEAR(Quaternion::SlerpUnclamped(a, b, 2), Quaternion::AngleAxis(-30, Vector3::up()), 1e-3f);
}

TEST(QuaternionTest, SlerpMovesAtConstantAngularSpeed) {
    const Quaternion a = Quaternion::identity();
    // The arc is wide on purpose: at t = 0.1 a normalised straight blend would have turned only
    // about 12.5 degrees, not 17.
    const Quaternion b = Quaternion::Euler(0, 170, 0);
    for (float t : {0.1f, 0.3f, 0.7f}) {
        SCOPED_TRACE(t);
        EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, b, t)), 170 * t, 1e-3f);
    }
}

TEST(QuaternionTest, RotateTowardsStepsWithoutOvershooting) {
    const Quaternion from = Quaternion::identity();
    const Quaternion to = Quaternion::Euler(0, 90, 0);
    const struct {
        float maxDegrees;
        float expectedYaw;
    } cases[] = {{30, 30}, {90, 90}, {200, 90}, {0, 0}};
    // A limit of 200 exceeds the 90 degrees that remain, so the step must end on the target; a
    // limit of 0 must not move at all.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.maxDegrees);
        EXPECT_ROT_NEAR(Quaternion::RotateTowards(from, to, c.maxDegrees),
                        Quaternion::Euler(0, c.expectedYaw, 0), 1e-3f);
    }
}

TEST(QuaternionTest, AngleIsAccurateForSmallAndOppositeRotations) {
    // For 0.05 degrees the dot product is 1 - 9.5e-8, which a float rounds to 1 - 1.2e-7; an
    // arccosine of that gives about 0.056, outside the tolerance. The 270 degree row expects 90
    // because the angle is measured the short way round.
    const struct {
        Quaternion a;
        Quaternion b;
        float expected;
    } cases[] = {
        {Quaternion::identity(), Quaternion::AngleAxis(0.05f, Vector3::up()), 0.05f},
        {Quaternion::identity(), Quaternion::AngleAxis(180, Vector3::right()), 180},
        {Quaternion::identity(), Quaternion::AngleAxis(270, Vector3::right()), 90},
        {Quaternion::Euler(0, 30, 0), Quaternion::Euler(0, 75, 0), 45},
        {Quaternion::identity(), {-0.0f, -0.0f, -0.0f, -1.0f}, 0},  // -identity is the same rotation
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Quaternion::Angle(c.a, c.b), c.expected, 1e-3f);
    }
}

TEST(QuaternionTest, ToAngleAxisInvertsAngleAxis) {
    // The 270 row has to come back as 270 about the same axis, not as 90 about the opposite one,
    // so the sign of w must be kept.
    const struct {
        float angle;
        Vector3 axis;
    } cases[] = {{90, Vector3::up()},
                 {30, Vector3{1, 2, 3}.normalized()},
                 {270, Vector3::right()},
                 {1, Vector3::forward()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        float angle = 0;
        Vector3 axis;
        Quaternion::AngleAxis(c.angle, c.axis).ToAngleAxis(angle, axis);
        EXPECT_NEAR(angle, c.angle, 1e-3f);
        EXPECT_VEC_NEAR(axis, c.axis, 1e-4f);
    }
    // The identity turns about no particular axis, yet the caller still gets one of unit length.
    // Starting from -1 proves that the angle is written even then.
    float angle = -1;
    Vector3 axis;
    Quaternion::identity().ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_NEAR(axis.magnitude(), 1.0f, 1e-6f);
}

TEST(QuaternionTest, InverseUndoesTheRotation) {
    const Quaternion q = Quaternion::Euler(12, 34, 56);
    const Vector3 v{1, 2, 3};
    // The product with the inverse is applied to a vector as well as compared as a rotation, so
    // both uses of the operator are covered.
    EXPECT_VEC_NEAR(Quaternion::Inverse(q) * (q * v), v, 1e-5f);
    EXPECT_ROT_NEAR(Quaternion::Inverse(q) * q, Quaternion::identity(), 1e-3f);
}

TEST(QuaternionTest, EqualityIsApproximate) {
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    // The two rows put the cut-off for equality between a hundredth of a degree and one degree of
    // roll.
    EXPECT_TRUE(q == Quaternion::Euler(10, 20, 30.01f));
    EXPECT_FALSE(q == Quaternion::Euler(10, 20, 31));
}

TEST(QuaternionTest, NormalizedOfZeroIsIdentity) {
    // A zero quaternion has no length to divide by, so it falls back to the identity. The second
    // value has length 2 and reaches w = 1 by ordinary division.
    EXPECT_TRUE((Quaternion{0, 0, 0, 0}.normalized() == Quaternion::identity()));
    EXPECT_TRUE((Quaternion{0, 0, 0, 2}.normalized() == Quaternion::identity()));
}

}  // namespace
}  // namespace engine
