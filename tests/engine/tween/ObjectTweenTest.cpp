// Tweens on engine objects through the shared manager the frame steps: transform shortcuts, object-bound
// value tweens, destroyed targets, killing by target, real time at time scale 0 and engine reset.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace engine::test {

// A component with a tweenable level that counts every write.
class Lamp : public Behaviour {
    ENGINE_CLASS(Lamp, Behaviour)

  public:
    // Static, so a test can still look for stray writes after the lamp itself is gone. Only
    // SetLevel counts; writes to brightness go unnoticed.
    static inline int writes = 0;
    // Public because TweenField takes a pointer to the member itself, while TweenTo goes through
    // the level and SetLevel pair.
    float brightness = 0.0f;
    float level() const { return level_; }
    void SetLevel(float v) {
        ++writes;
        level_ = v;
    }

  private:
    float level_ = 0.0f;
};

ENGINE_REGISTER(Lamp, "Test.Lamp") {}
// The counter outlives every lamp, and the check that some writes happened means something only
// when counting began at zero.
ENGINE_ON_TEST_RESET() {
    Lamp::writes = 0;
}

namespace {

// The GameObject holds the component, so the returned pointer must not be used once that object is
// destroyed.
Lamp* MakeLamp(const char* name) {
    return GameObject::Create(name)->AddComponent<Lamp>();
}

// Each row starts a tween on a fresh child object, steps the engine and reads one number back.
// Linear rows stopped at 30 frames expect the midpoint, for example 6 * 0.5 = 3.
TEST(ObjectTweens, ShortcutsMoveTheirTransformAlongTheEase) {
    struct Row {
        const char* name;
        std::function<Tween(Transform*)> start;
        std::function<float(Transform*)> read;
        int frames;  // of 1/60 s; every tween lasts one second
        float expected;
    };
    const Row rows[] = {
        {"move, linear, half way",
         [](Transform* t) {
             return TweenMove(t, Vector3{6, 0, 0}, 1.0f).SetEase(Ease::Linear);
         },
         [](Transform* t) { return t->position().x; }, 30, 3.0f},
        {"move, default ease OutQuad",
         [](Transform* t) {
             // OutQuad is 1 - (1 - t)², so half way it has covered 0.75 of the distance: 4 * 0.75
             // = 3.
             return TweenMove(t, Vector3{4, 0, 0}, 1.0f);
         },
         [](Transform* t) { return t->position().x; }, 30, 3.0f},
        {"local move under a moved parent",
         [](Transform* t) {
             // The tween works in local space but the row reads world position, so the expected
             // height is 10 from the parent plus 2 from the move.
             t->parent()->SetPosition(Vector3{0, 10, 0});
             return TweenLocalMove(t, Vector3{0, 2, 0}, 1.0f).SetEase(Ease::Linear);
         },
         [](Transform* t) { return t->position().y; }, 60, 12.0f},
        {"local rotate the short way: 350° to 10° passes 0°",
         [](Transform* t) {
             // Going the short way covers 20 degrees and is at 0 half way; interpolating the raw
             // angles would be at 180 there.
             t->SetLocalEulerAngles(Vector3{0, 350, 0});
             return TweenLocalRotate(t, Vector3{0, 10, 0}, 1.0f).SetEase(Ease::Linear);
         },
         [](Transform* t) {
             // Rounding can leave the angle just under 360, so it is folded to a small negative
             // number that compares as near 0.
             const float y = t->localEulerAngles().y;
             return y > 180.0f ? y - 360.0f : y;
         },
         30, 0.0f},
        {"rotate in world space",
         [](Transform* t) { return TweenRotate(t, Quaternion::Euler(0, 90, 0), 1.0f).SetEase(Ease::Linear); },
         [](Transform* t) { return t->eulerAngles().y; }, 60, 90.0f},
        {"uniform scale", [](Transform* t) { return TweenScale(t, 3.0f, 1.0f).SetEase(Ease::Linear); },
         [](Transform* t) { return t->localScale().z; }, 30, 2.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Transform* parent = GameObject::Create("Parent")->transform();
        Transform* t = GameObject::Create("Moved")->transform();
        t->SetParent(parent, false);
        const Tween tween = row.start(t);
        ASSERT_TRUE(tween.IsActive());
        Engine::Steps(row.frames);
        EXPECT_NEAR(row.read(t), row.expected, 2e-3f);
        // A row of 30 frames leaves its one-second tween unfinished, so its objects are removed
        // before the next row starts.
        DestroyImmediate(parent->gameObject());
    }
}

// Position and rotation shake together on one transform. Half a second is 30 frames, so 10 steps
// land in the middle and 30 more run past the end, where both must be back at the starting pose
// and gone from the manager.
TEST(ObjectTweens, ShakesMoveAroundTheStartAndEndOnIt) {
    Transform* t = GameObject::Create("Camera")->transform();
    t->SetLocalPosition(Vector3{1, 2, 3});
    t->SetLocalEulerAngles(Vector3{0, 30, 0});
    ShakeSettings settings;
    settings.duration = 0.5f;
    settings.strength = Vector3{0.5f, 0.5f, 0.5f};
    TweenShakePosition(t, settings);
    settings.strength = Vector3{10, 10, 10};
    TweenShakeRotation(t, settings);
    Engine::Steps(10);
    EXPECT_GT(Vector3::Distance(t->localPosition(), Vector3{1, 2, 3}), 1e-3f);
    EXPECT_GT(Quaternion::Angle(t->localRotation(), Quaternion::Euler(0, 30, 0)), 1e-2f);
    Engine::Steps(30);
    EXPECT_LT(Vector3::Distance(t->localPosition(), Vector3{1, 2, 3}), 1e-4f);
    EXPECT_LT(Quaternion::Angle(t->localRotation(), Quaternion::Euler(0, 30, 0)), 1e-2f);
    EXPECT_EQ(SharedTweens().activeCount(), 0);
}

TEST(ObjectTweens, ATweenOnADestroyedObjectStopsWithoutTouchingIt) {
    Lamp* lamp = MakeLamp("Lamp");
    int completed = 0, killed = 0;
    Tween t =
        TweenTo(lamp, &Lamp::level, &Lamp::SetLevel, 1.0f, 1.0f).OnComplete([&] { ++completed; }).OnKill([&] {
            ++killed;
        });
    Tween field = TweenField(lamp, &Lamp::brightness, 5.0f, 1.0f);
    Engine::Steps(10);
    ASSERT_GT(Lamp::writes, 0);
    EXPECT_GT(lamp->brightness, 0.0f);
    // Taken before the destroy, because afterwards the lamp cannot be asked and the static counter
    // is the only evidence of a late write.
    const int writes = Lamp::writes;
    DestroyImmediate(lamp->gameObject());
    // Even an explicit jump to the end does not reach the destroyed object, nor run callbacks.
    t.Complete();
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(Lamp::writes, writes);
    // The tweens had 50 frames left, so 60 steps would have finished them if they were still
    // running.
    Engine::Steps(60);
    EXPECT_EQ(Lamp::writes, writes);
    EXPECT_FALSE(field.IsActive());
    EXPECT_EQ(SharedTweens().activeCount(), 0);
    // Losing the target counts as neither a kill nor a completion, so neither callback runs.
    EXPECT_EQ(killed, 0);
    EXPECT_EQ(completed, 0);
}

// Destroy only takes effect at the end of a frame, so the tween may still write during the second
// step. The write count is therefore sampled after that step, and 70 more frames go past the point
// where the tween would have completed.
TEST(ObjectTweens, ADestroyDuringTheFrameEndsTheTweenWithoutCallbacks) {
    Lamp* lamp = MakeLamp("Lamp");
    int callbacks = 0;
    TweenTo(lamp, &Lamp::level, &Lamp::SetLevel, 1.0f, 1.0f).OnComplete([&] { ++callbacks; }).OnKill([&] {
        ++callbacks;
    });
    Engine::Step();
    Destroy(lamp->gameObject());  // at the end of the next frame
    Engine::Step();
    const int writes = Lamp::writes;
    Engine::Steps(70);
    EXPECT_EQ(Lamp::writes, writes);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(SharedTweens().activeCount(), 0);
}

TEST(ObjectTweens, RealTimeTweensRunAtTimeScaleZero) {
    Transform* real = GameObject::Create("Real")->transform();
    Transform* game = GameObject::Create("Game")->transform();
    // Both tweens are the same except for the clock. After 30 frames at scale 0 the real-time one
    // is half way, 4 * 0.5 = 2, and the other has not moved.
    TweenLocalMove(real, Vector3{4, 0, 0}, 1.0f).SetEase(Ease::Linear).SetUpdate(TweenClock::Real);
    TweenLocalMove(game, Vector3{4, 0, 0}, 1.0f).SetEase(Ease::Linear);
    Time::SetTimeScale(0.0f);
    Engine::Steps(30);
    EXPECT_NEAR(real->localPosition().x, 2.0f, 1e-3f);
    EXPECT_FLOAT_EQ(game->localPosition().x, 0.0f);
    // The game-time tween was held, not dropped: it begins to advance now and needs its own 30
    // frames to reach 2.
    Time::SetTimeScale(1.0f);
    Engine::Steps(30);
    EXPECT_NEAR(game->localPosition().x, 2.0f, 1e-3f);
}

// A component and its transform are separate targets even on one object, so three tweens on A take
// two kills: one for the scale, then two for the lamp. B's tween has to survive both.
TEST(ObjectTweens, KillingByTargetEndsOnlyThatObjectsTweens) {
    Lamp* a = MakeLamp("A");
    Lamp* b = MakeLamp("B");
    TweenTo(a, &Lamp::level, &Lamp::SetLevel, 1.0f, 1.0f);
    TweenField(a, &Lamp::brightness, 8.0f, 1.0f);
    TweenScale(a->transform(), 2.0f, 1.0f);
    TweenTo(b, &Lamp::level, &Lamp::SetLevel, 1.0f, 1.0f);
    Engine::Steps(6);
    EXPECT_EQ(KillTweens(a->transform()), 1);  // the transform is its own target
    // Completing jumps to the end values, 1 and 8, whereas the plain kill above leaves the scale
    // wherever it had got to.
    EXPECT_EQ(KillTweens(a, /*complete=*/true), 2);
    EXPECT_FLOAT_EQ(a->level(), 1.0f);
    EXPECT_FLOAT_EQ(a->brightness, 8.0f);
    const float scale = a->transform()->localScale().x;
    const float bBefore = b->level();
    Engine::Steps(6);
    EXPECT_FLOAT_EQ(a->transform()->localScale().x, scale);
    EXPECT_GT(b->level(), bBefore);
    EXPECT_EQ(SharedTweens().activeCount(), 1);
}

TEST(ObjectTweens, AMissingTargetGivesAnInactiveTweenAndResetForgetsEverything) {
    // A null target gives back an inactive handle, so callers can chain or query it without
    // checking first.
    EXPECT_FALSE(TweenMove(nullptr, Vector3::one(), 1.0f).IsActive());
    Lamp* lamp = MakeLamp("Lamp");
    int called = 0;
    // One call is bound to the lamp and one has no target, so the reset has to drop both kinds.
    // They were due after 0.1 s, about 6 frames, and the 20 steps below would have run them.
    TweenDelayedCall(
        0.1f, [&] { ++called; }, lamp);
    TweenDelayedCall(0.1f, [&] { ++called; });
    EXPECT_EQ(SharedTweens().activeCount(), 2);
    ResetEngineForTests();
    EXPECT_EQ(SharedTweens().activeCount(), 0);
    Engine::Steps(20);
    EXPECT_EQ(called, 0);
}

}  // namespace
}  // namespace engine::test
