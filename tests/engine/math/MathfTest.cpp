/*
 * Checks the scalar maths helpers: tables of single calls with known results, then simulations
 * that run the damping functions frame by frame, then sampling of the noise function. The damping
 * functions keep their state in a velocity variable that the caller owns and passes back in on
 * each step. Noise is judged by its properties (range, continuity, repeatability) and not by fixed
 * sample values.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// `actual` is computed while the table is being built, so the loop only compares; `name` tells
// which row failed.
struct ScalarCase {
    const char* name;
    float actual;
    float expected;
};

// Repeat(-1, 10) counts back from the end to 9. For -1e-9 the exact answer is just under 360,
// which as a float rounds to 360 itself, outside the half-open range, so 0 is expected.
// PingPong(7, 5) climbs to 5 and comes back 2, giving 3. LerpAngle from 350 to 10 covers half of
// the 20 degree gap and yields 360, not wrapped to 0. SmoothStep at 0.1 is 3 * 0.01 - 2 * 0.001 =
// 0.028.
TEST(MathfTest, ScalarTable) {
    const ScalarCase cases[] = {
        {"Repeat inside", Mathf::Repeat(3, 10), 3},
        {"Repeat past end", Mathf::Repeat(12.5f, 10), 2.5f},
        {"Repeat negative", Mathf::Repeat(-1, 10), 9},
        {"Repeat exact multiple", Mathf::Repeat(20, 10), 0},
        {"Repeat tiny negative wraps to zero, not length", Mathf::Repeat(-1e-9f, 360), 0},
        {"PingPong rising", Mathf::PingPong(3, 5), 3},
        {"PingPong falling", Mathf::PingPong(7, 5), 3},
        {"PingPong next cycle", Mathf::PingPong(12, 5), 2},
        {"PingPong negative", Mathf::PingPong(-2, 5), 2},
        {"DeltaAngle simple", Mathf::DeltaAngle(10, 30), 20},
        {"DeltaAngle across zero", Mathf::DeltaAngle(350, 10), 20},
        {"DeltaAngle backwards across zero", Mathf::DeltaAngle(10, 350), -20},
        {"DeltaAngle half turn", Mathf::DeltaAngle(0, 180), 180},
        {"DeltaAngle many turns", Mathf::DeltaAngle(0, 1090), 10},
        {"LerpAngle short way", Mathf::LerpAngle(350, 10, 0.5f), 360},
        {"MoveTowardsAngle short way", Mathf::MoveTowardsAngle(350, 10, 5), 355},
        {"MoveTowardsAngle arrives", Mathf::MoveTowardsAngle(350, 10, 50), 10},
        {"MoveTowards step", Mathf::MoveTowards(0, 10, 3), 3},
        {"MoveTowards arrives", Mathf::MoveTowards(0, 10, 30), 10},
        {"MoveTowards down", Mathf::MoveTowards(10, 0, 3), 7},
        {"Round half to even down", Mathf::Round(2.5f), 2},
        {"Round half to even up", Mathf::Round(3.5f), 4},
        {"Round negative half", Mathf::Round(-2.5f), -2},
        {"Round ordinary", Mathf::Round(2.6f), 3},
        {"Lerp clamps", Mathf::Lerp(0, 10, 1.5f), 10},
        {"LerpUnclamped extrapolates", Mathf::LerpUnclamped(0, 10, 1.5f), 15},
        {"InverseLerp", Mathf::InverseLerp(10, 20, 15), 0.5f},
        {"InverseLerp clamps", Mathf::InverseLerp(10, 20, 30), 1},
        {"InverseLerp equal ends", Mathf::InverseLerp(5, 5, 5), 0},
        {"SmoothStep middle", Mathf::SmoothStep(0, 10, 0.5f), 5},
        {"SmoothStep eases in", Mathf::SmoothStep(0, 1, 0.1f), 0.028f},
        {"Sign of zero", Mathf::Sign(0), 1},
        {"Sign of negative", Mathf::Sign(-3), -1},
        {"Clamp below", Mathf::Clamp(-1.0f, 0.0f, 1.0f), 0},
        {"Clamp01 above", Mathf::Clamp01(2), 1},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.actual, c.expected, 1e-4f) << c.name;
    }
}

// Converting an out-of-range float to int is undefined in C++, so the rounding functions must
// saturate at the int limits and turn NaN into 0. The largest power of two an int holds is 1 <<
// 30, which is where NextPowerOfTwo stops. For ClosestPowerOfTwo, 70 is 6 from 64 but 58 from 128,
// while 100 is 36 from 64 and 28 from 128.
TEST(MathfTest, IntegerTable) {
    const struct {
        const char* name;
        int actual;
        int expected;
    } cases[] = {
        {"RoundToInt half to even", Mathf::RoundToInt(0.5f), 0},
        {"RoundToInt 1.5", Mathf::RoundToInt(1.5f), 2},
        {"RoundToInt -1.5", Mathf::RoundToInt(-1.5f), -2},
        {"FloorToInt negative", Mathf::FloorToInt(-0.5f), -1},
        {"CeilToInt", Mathf::CeilToInt(1.01f), 2},
        {"RoundToInt saturates high", Mathf::RoundToInt(1e20f), std::numeric_limits<int>::max()},
        {"FloorToInt saturates low", Mathf::FloorToInt(-1e20f), std::numeric_limits<int>::min()},
        {"CeilToInt of infinity", Mathf::CeilToInt(Mathf::Infinity), std::numeric_limits<int>::max()},
        {"RoundToInt of NaN", Mathf::RoundToInt(std::nanf("")), 0},
        {"Clamp int", Mathf::Clamp(15, 0, 10), 10},
        {"NextPowerOfTwo exact", Mathf::NextPowerOfTwo(64), 64},
        {"NextPowerOfTwo up", Mathf::NextPowerOfTwo(65), 128},
        {"NextPowerOfTwo of zero", Mathf::NextPowerOfTwo(0), 1},
        {"NextPowerOfTwo saturates", Mathf::NextPowerOfTwo(std::numeric_limits<int>::max()), 1 << 30},
        {"ClosestPowerOfTwo down", Mathf::ClosestPowerOfTwo(70), 64},
        {"ClosestPowerOfTwo up", Mathf::ClosestPowerOfTwo(100), 128},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.actual, c.expected) << c.name;
    }
    EXPECT_TRUE(Mathf::IsPowerOfTwo(1));
    EXPECT_TRUE(Mathf::IsPowerOfTwo(1024));
    // Zero would pass the usual x & (x - 1) test, so it needs a case of its own.
    EXPECT_FALSE(Mathf::IsPowerOfTwo(0));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(-4));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(6));
}

TEST(MathfTest, ApproximatelyIsRelative) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    // A gap of 0.5 is tiny beside a million, whereas 0.0001 beside 1 is too much. Near zero the
    // allowance shrinks as well, so 1e-30 still differs from 0.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

// 600 frames at 1/60 s make 10 seconds, many times the 0.3 s smoothing time. The limited case
// needs at least 5 of them, as it covers 100 units at 20 per second. In the last case one frame is
// longer than the smoothing time.
TEST(MathfTest, SmoothDampConvergesWithoutOvershooting) {
    const struct {
        const char* name;
        float start;
        float target;
        float maxSpeed;
        float startVelocity;
        float deltaTime;
    } cases[] = {
        {"upwards", 0, 10, Mathf::Infinity, 0, 1.0f / 60},
        {"downwards", 5, -5, Mathf::Infinity, 0, 1.0f / 60},
        {"speed limited", 0, 100, 20, 0, 1.0f / 60},
        {"arriving fast would overshoot", 0, 1, Mathf::Infinity, 200, 1.0f / 60},
        {"long frames", 0, 10, Mathf::Infinity, 0, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        float value = c.start;
        // Lives outside the frame loop because SmoothDamp updates it and reads it again on the
        // next call.
        float velocity = c.startVelocity;
        float previousDistance = std::abs(c.target - c.start);
        for (int frame = 0; frame < 600; ++frame) {
            const float before = value;
            value = Mathf::SmoothDamp(value, c.target, velocity, 0.3f, c.maxSpeed, c.deltaTime);
            const float distance = std::abs(c.target - value);
            // The distance may not grow from frame to frame. The check after it multiplies the
            // remaining gap by the original one: going from 0 to 10, a value of 10.1 gives -0.1 *
            // 10 = -1, so a negative product means the target was passed.
            ASSERT_LE(distance, previousDistance + 1e-5f) << "frame " << frame;
            // Never passes the target.
            ASSERT_GE((c.target - value) * (c.target - c.start), -1e-5f) << "frame " << frame;
            // Only the "speed limited" case has a finite bound here, 20 / 60 or about 0.33 units
            // per frame; with an infinite limit the comparison holds for any finite step.
            if (c.startVelocity == 0) {
                ASSERT_LE(std::abs(value - before), c.maxSpeed * c.deltaTime + 1e-4f) << "frame " << frame;
            }
            previousDistance = distance;
        }
        EXPECT_NEAR(value, c.target, 1e-3f);
    }
}

// A velocity derived by dividing by the time step would become NaN or infinite at zero, so both
// the value and the velocity must come back unchanged.
TEST(MathfTest, SmoothDampWithZeroDeltaTimeChangesNothing) {
    float velocity = 3;
    EXPECT_EQ(Mathf::SmoothDamp(1, 10, velocity, 0.3f, Mathf::Infinity, 0), 1);
    EXPECT_EQ(velocity, 3);
}

TEST(MathfTest, SmoothDampAngleGoesTheShortWay) {
    float angle = 350;
    float velocity = 0;
    for (int frame = 0; frame < 600; ++frame) {
        angle = Mathf::SmoothDampAngle(angle, 10, velocity, 0.2f, Mathf::Infinity, 1.0f / 60.0f);
        // The short way climbs from 350 to 370 and the long way falls through 180, so dropping
        // below the start gives a wrong direction away at once.
        ASSERT_GE(angle, 349.9f) << "went the long way at frame " << frame;
    }
    // The angle is not wrapped and ends near 370, so it is compared as an angle: 370 and 10 are
    // the same direction.
    EXPECT_NEAR(Mathf::DeltaAngle(angle, 10), 0, 1e-3f);
}

TEST(MathfTest, PerlinNoiseIsSmoothBoundedAndDeterministic) {
    // Each extreme starts at the opposite end of the range, so samples can only pull it towards
    // its true value.
    float lowest = 1;
    float highest = 0;
    for (int i = 0; i < 200; ++i) {
        for (int j = 0; j < 200; ++j) {
            // These steps do not divide 1 evenly, so samples land at varying spots within the
            // cells; x runs from -17 to about 17.4 and thereby covers negative coordinates.
            const float x = i * 0.173f - 17;
            const float y = j * 0.219f + 3;
            const float n = Mathf::PerlinNoise(x, y);
            ASSERT_GE(n, 0.0f);
            ASSERT_LE(n, 1.0f);
            // Nearby samples are close: the noise has no seams at cell borders.
            ASSERT_LT(std::abs(Mathf::PerlinNoise(x + 0.001f, y) - n), 0.01f);
            lowest = std::min(lowest, n);
            highest = std::max(highest, n);
        }
    }
    // Shows that the noise really uses its range instead of hovering near the middle.
    EXPECT_LT(lowest, 0.25f);
    EXPECT_GT(highest, 0.75f);
    EXPECT_EQ(Mathf::PerlinNoise(1.5f, 2.25f), Mathf::PerlinNoise(1.5f, 2.25f));
    // Swapping x and y must give another value, otherwise the pattern would be mirrored along the
    // diagonal.
    EXPECT_NE(Mathf::PerlinNoise(1.5f, 2.25f), Mathf::PerlinNoise(2.25f, 1.5f));
}

// Values like 1e30 do not fit an integer cell index, and infinity has no fractional part to blend
// with. The range checks also reject a NaN result, since comparisons with NaN are false.
TEST(MathfTest, PerlinNoiseSurvivesExtremeInput) {
    for (float v : {1e30f, -1e30f, Mathf::Infinity, std::nanf("")}) {
        const float n = Mathf::PerlinNoise(v, 0.5f);
        EXPECT_GE(n, 0.0f);
        EXPECT_LE(n, 1.0f);
    }
}

}  // namespace
}  // namespace engine
