// The damped spring: its fixed 1/61 s sub-steps against values worked out by hand, its settling at
// different frame rates, and frames in which it must not move.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/player/kit/Spring.h"

namespace Vellorin::Skelvane {
namespace {

constexpr SpringSettings kDefault{15.0f, 150.0f, 1.0f, 1.0f};

Spring StepTowardOne(const SpringSettings& settings) {
    Spring spring;
    spring.Adjust(settings);
    spring.UpdateEndValue({1.0f, 0.0f, 0.0f});
    return spring;
}

// First frame from rest toward 1 with damping 15, stiffness 150, mass 1 (speed as given).
//   1/60 s: steps 1/61 and 1/3660. Step 1: value 0, a = 150, v = 150/122. Step 2:
//           value = (150/122)/3660 + 150/(2*3660^2) = 0.00034154.
//   1/120 s: base step 1/120 - 0.001, then 0.001. Step 1: v = 150 * 0.0073333 / 2 = 0.55.
//           Step 2: value = 0.55 * 0.001 + 150 * 0.001^2 / 2 = 0.000625.
//   1/30 s: steps 1/61, 1/61 and the remainder 1/30 - 2/61 = 0.00054645.
//           Step 2: value = 1.229508/61 + 75/61^2 = 0.040312, a = -15*1.229508 - 150*(0.040312-1)
//           = 125.511, v = 1.229508 + (150 + 125.511)/122 = 3.487817. Step 3 adds
//           3.487817 * 0.00054645 + 125.511 * 0.00054645^2 / 2 = 0.001925: 0.042236.
TEST(Spring, FirstFrameMatchesTheWorkedSubSteps) {
    struct Row {
        const char* name;
        float frame;
        float speed;
        float expected;
    } rows[] = {
        {"60 fps: one full step and a sliver", 1.0f / 60.0f, 1.0f, 0.00034154f},
        {"120 fps: shortened base step and 1 ms", 1.0f / 120.0f, 1.0f, 0.000625f},
        {"30 fps: two full steps and a remainder", 1.0f / 30.0f, 1.0f, 0.042236f},
        {"speed 2 at 60 fps runs like 30 fps", 1.0f / 60.0f, 2.0f, 0.042236f},
        {"exactly 1 ms does not step", 0.001f, 1.0f, 0.0f},
        {"paused frame", 0.0f, 1.0f, 0.0f},
    };
    for (const Row& row : rows) {
        SpringSettings settings = kDefault;
        settings.speed = row.speed;
        Spring spring = StepTowardOne(settings);
        const engine::Vector3 v = spring.Evaluate(row.frame);
        EXPECT_NEAR(v.x, row.expected, 2e-6f) << row.name;
        EXPECT_EQ(v.y, 0.0f) << row.name;
        EXPECT_EQ(v.z, 0.0f) << row.name;
    }
}

TEST(Spring, ConstructionSettingsAreStifferThanTheDefault) {
    // Damping 16, stiffness 169: three 60 fps frames toward 1, from the same sub-step rule.
    Spring spring;
    spring.UpdateEndValue({0.0f, 2.0f, 0.0f});
    spring.Evaluate(1.0f / 60.0f);
    spring.Evaluate(1.0f / 60.0f);
    EXPECT_NEAR(spring.Evaluate(1.0f / 60.0f).y, 2.0f * 0.121942f, 1e-5f);
}

TEST(Spring, StepResponseOvershootsAndSettlesAtAnyFrameRate) {
    for (const float fps : {30.0f, 60.0f, 120.0f}) {
        Spring spring = StepTowardOne(kDefault);
        float peak = 0.0f;
        float worstAfterSettling = 0.0f;
        const int frames = static_cast<int>(fps * 2.0f);
        for (int i = 1; i <= frames; ++i) {
            const float x = spring.Evaluate(1.0f / fps).x;
            peak = std::max(peak, x);
            if (static_cast<float>(i) / fps >= 0.5f)
                worstAfterSettling = std::max(worstAfterSettling, std::abs(x - 1));
        }
        EXPECT_GT(peak, 1.05f) << fps << " fps";
        EXPECT_LT(peak, 1.08f) << fps << " fps";
        EXPECT_LT(worstAfterSettling, 0.02f) << fps << " fps";
    }
}

TEST(Spring, StaysPutWhilePausedAndResumesFromWhereItWas) {
    Spring spring = StepTowardOne(kDefault);
    for (int i = 0; i < 5; ++i)
        spring.Evaluate(1.0f / 60.0f);
    const engine::Vector3 before = spring.GetValue();
    const engine::Vector3 velocity = spring.GetVelocity();
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(spring.Evaluate(0.0f), before);
    EXPECT_EQ(spring.GetVelocity(), velocity);
    EXPECT_GT(spring.Evaluate(1.0f / 60.0f).x, before.x);
}

TEST(Spring, FirstEvaluationStartsFromRestWhateverWasSetBefore) {
    Spring spring;
    spring.Adjust(kDefault);
    spring.UpdateEndValue({0.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f});
    EXPECT_EQ(spring.Evaluate(1.0f / 60.0f), engine::Vector3::zero());

    // Later, a kick through the velocity overload moves it off its target.
    spring.UpdateEndValue({0.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f});
    EXPECT_GT(spring.Evaluate(1.0f / 60.0f).x, 0.05f);
}

TEST(Spring, FollowsTheFrameDeltaOfTheEngine) {
    engine::Time::SetFixedRealDelta(1.0 / 60.0);
    engine::Engine::Step();
    Spring spring = StepTowardOne(kDefault);
    EXPECT_NEAR(spring.Evaluate().x, 0.00034154f, 2e-6f);
}

TEST(Spring, ZeroMassHoldsInsteadOfTurningIntoNaN) {
    Spring spring = StepTowardOne(SpringSettings{15.0f, 150.0f, 0.0f, 1.0f});
    for (int i = 0; i < 30; ++i) {
        const engine::Vector3 v = spring.Evaluate(1.0f / 60.0f);
        ASSERT_TRUE(std::isfinite(v.x)) << "frame " << i;
    }
}

}  // namespace
}  // namespace Vellorin::Skelvane
