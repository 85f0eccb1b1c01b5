/*
 * Checks curve evaluation and key editing directly on curves built in code. The first test
 * compares sampled values with hand-worked Hermite results, including times outside the keys; the
 * second follows the indices and length through insertions, a replacement and removals.
 */
#include "engine/anim/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

struct CurveCase {
    const char* name;
    AnimationCurve curve;
    float time;
    float expected;
};

TEST(AnimationCurve, EvaluatesTable) {
    const float inf = std::numeric_limits<float>::infinity();
    // Hermite with slopes 0 at both ends of [0, 1] from 0 to 1: 3s^2 - 2s^3.
    const AnimationCurve smooth = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    const AnimationCurve line = AnimationCurve::Linear(1.0f, 2.0f, 3.0f, 6.0f);
    // Keys list time, value, in tangent and out tangent. The infinite tangents facing each other
    // make the segment hold 1 until time 1.
    const AnimationCurve step({{0.0f, 1.0f, 0.0f, inf}, {1.0f, 5.0f, inf, 0.0f}});
    // Slopes that overshoot: out 4 at 0, in 4 at 1 over a rise of 1.
    const AnimationCurve steep({{0.0f, 0.0f, 0.0f, 4.0f}, {1.0f, 1.0f, 4.0f, 0.0f}});
    const AnimationCurve three(
        {{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 10.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f, 0.0f}});
    // For the line, time 1.5 is a quarter of the way from 1 to 3, giving 2 + 0.25 * 4 = 3. On the
    // three-key curve, 1.5 is midway from 10 down to 0 with flat ends, giving 5.
    const CurveCase cases[] = {
        {"empty curve is zero", AnimationCurve(), 0.5f, 0.0f},
        {"smooth start", smooth, 0.0f, 0.0f},
        {"smooth quarter", smooth, 0.25f, 3 * 0.0625f - 2 * 0.015625f},
        {"smooth middle", smooth, 0.5f, 0.5f},
        {"smooth end", smooth, 1.0f, 1.0f},
        {"clamped before first key", line, -10.0f, 2.0f},
        {"clamped after last key", line, 10.0f, 6.0f},
        {"linear middle", line, 2.0f, 4.0f},
        {"linear quarter", line, 1.5f, 3.0f},
        {"step holds the earlier value", step, 0.99f, 1.0f},
        {"step reaches the later key", step, 1.0f, 5.0f},
        // h10 * 4 + h01 - h11 * 4 at s = 0.25: 0.5625 + 0.15625 - 0.1875.
        {"tangents shape the segment", steep, 0.25f, 0.53125f},
        {"second segment of three keys", three, 1.5f, 5.0f},
        {"key value exactly", three, 1.0f, 10.0f},
    };
    for (const CurveCase& c : cases) {
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.name;
    }
}

// AddKey returns the index where the key landed: 0 goes in front of 2, then 1 between them. Adding
// time 1 again overwrites the value, so the length is 3, not 4.
TEST(AnimationCurve, AddKeyKeepsTimeOrderAndReplacesEqualTimes) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(2.0f, 20.0f), 0);
    EXPECT_EQ(curve.AddKey(0.0f, 0.0f), 0);
    EXPECT_EQ(curve.AddKey(1.0f, 10.0f), 1);
    EXPECT_EQ(curve.AddKey(1.0f, 15.0f), 1);
    ASSERT_EQ(curve.length(), 3);
    EXPECT_FLOAT_EQ(curve[0].time, 0.0f);
    EXPECT_FLOAT_EQ(curve[1].value, 15.0f);
    EXPECT_FLOAT_EQ(curve[2].time, 2.0f);
    curve.RemoveKey(1);
    // Only two keys remain, so index 7 is out of range and must change nothing.
    curve.RemoveKey(7);
    EXPECT_EQ(curve.length(), 2);
}

}  // namespace
}  // namespace engine
