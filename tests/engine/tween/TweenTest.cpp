/*
 * Checks the tween engine through the values its setters write, the order of its callbacks and the
 * state of its handles. A tween reads its start through a getter lambda and writes through a
 * setter lambda, so locals captured by reference are both input and result and must outlive the
 * updates. Nothing moves until the manager is updated, either directly or through ManualClock,
 * which turns absolute real times into small steps. Tweens are therefore fully configured first,
 * then the clock is advanced and the locals are compared. The tests with targets also share a
 * global list of living ids, which they set before the first update.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// Steps the manager on a manual clock: real time advances by `step`, game time by step * timeScale.
struct ManualClock {
    TweenManager& manager;
    float timeScale = 1.0f;
    // Real time reached so far. It carries over between AdvanceTo calls, so their arguments are
    // absolute times, and one that is not later than this does nothing.
    double now = 0.0;
    void AdvanceTo(double t, double step = 0.01) {
        // The tolerance absorbs rounding in the running sum. Without it, a hundred steps of 0.01
        // that end a hair below 1.0 would cause one more, almost empty, update.
        while (now + 1e-9 < t) {
            // The last step is cut short so that the clock lands on t. From 0.25 to 0.3 with steps
            // of 1/60, for example, no update overshoots 0.3.
            const double dt = std::min(step, t - now);
            manager.Update(static_cast<float>(dt * timeScale), static_cast<float>(dt));
            now += dt;
        }
    }
};

struct FloatCase {
    const char* name;
    Ease ease;
    int loops;
    LoopType loopType;
    TweenClock clock;
    float timeScale;
    float delay;
    // Times must ascend within a case, because the clock cannot run backwards.
    std::vector<std::pair<double, float>> expected;  // (real time, value)
};

TEST(Tween, FloatTweenTable) {
    const FloatCase cases[] = {
        {"linear",
         Ease::Linear,
         1,
         LoopType::Restart,
         TweenClock::Game,
         1,
         0,
         {{0.25, 2.5f}, {0.5, 5}, {1.0, 10}}},
        {"default ease is OutQuad",
         kDefaultEase,
         1,
         LoopType::Restart,
         TweenClock::Game,
         1,
         0,
         {{0.5, 7.5f}}},
        {"InQuad", Ease::InQuad, 1, LoopType::Restart, TweenClock::Game, 1, 0, {{0.5, 2.5f}}},
        {"InOutSine",
         Ease::InOutSine,
         1,
         LoopType::Restart,
         TweenClock::Game,
         1,
         0,
         {{0.25, 1.4645f}, {0.5, 5}}},
        {"OutBounce lands", Ease::OutBounce, 1, LoopType::Restart, TweenClock::Game, 1, 0, {{1.0, 10}}},
        {"held at time scale 0",
         Ease::Linear,
         1,
         LoopType::Restart,
         TweenClock::Game,
         0,
         0,
         {{0.5, 0}, {3.0, 0}}},
        {"real time ignores time scale 0",
         kDefaultEase,
         1,
         LoopType::Restart,
         TweenClock::Real,
         0,
         0,
         {{0.5, 7.5f}, {1.0, 10}}},
        {"half time scale",
         kDefaultEase,
         1,
         LoopType::Restart,
         TweenClock::Game,
         0.5f,
         0,
         {{1.0, 7.5f}, {2.0, 10}}},
        {"restart loops",
         Ease::Linear,
         2,
         LoopType::Restart,
         TweenClock::Game,
         1,
         0,
         {{0.5, 5}, {1.25, 2.5f}, {2.0, 10}}},
        {"yoyo loops",
         Ease::Linear,
         2,
         LoopType::Yoyo,
         TweenClock::Game,
         1,
         0,
         {{0.5, 5}, {1.25, 7.5f}, {2.0, 0}}},
        {"yoyo plays the ease backwards",
         Ease::InQuad,
         2,
         LoopType::Yoyo,
         TweenClock::Game,
         1,
         0,
         {{1.5, 2.5f}}},
        {"incremental loops",
         Ease::Linear,
         3,
         LoopType::Incremental,
         TweenClock::Game,
         1,
         0,
         {{1.5, 15}, {2.5, 25}, {3.0, 30}}},
        {"endless loops", Ease::Linear, -1, LoopType::Restart, TweenClock::Game, 1, 0, {{7.25, 2.5f}}},
        {"delay",
         Ease::Linear,
         1,
         LoopType::Restart,
         TweenClock::Game,
         1,
         0.5f,
         {{0.4, 0}, {1.0, 5}, {1.5, 10}}},
        {"delay counts game time",
         Ease::Linear,
         1,
         LoopType::Restart,
         TweenClock::Game,
         0.5f,
         0.5f,
         {{2.0, 5}}},
    };
    for (const FloatCase& c : cases) {
        // A new manager and value for each case, so no tween from an earlier row can still write.
        TweenManager manager;
        float value = 0.0f;
        Tween t = manager.To<float>([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f);
        // Set before the first update, so the delay and the choice of clock hold from time zero.
        t.SetEase(c.ease).SetLoops(c.loops, c.loopType).SetUpdate(c.clock).SetDelay(c.delay);
        ManualClock clock{manager, c.timeScale};
        // Samples taken at the very end of the last loop expect the end value: "restart loops"
        // reads 10 at 2.0, not the 0 of a third loop.
        for (const auto& [time, expected] : c.expected) {
            clock.AdvanceTo(time);
            EXPECT_NEAR(value, expected, 2e-3f) << c.name << " at " << time;
        }
    }
}

TEST(Tween, ValueTypesInterpolate) {
    TweenManager manager;
    int count = 0;
    std::vector<std::string> shown;
    Vector3 position = Vector3::zero();
    Color colour = Color::white();
    Quaternion rotation = Quaternion::Euler(0, 170, 0);
    // OnUpdate has to run after the setter of the same update, since the strings are made from
    // count itself.
    manager.To<int>([&] { return count; }, [&](int v) { count = v; }, 10, 1.0f)
        .SetEase(Ease::Linear)
        .OnUpdate([&] { shown.push_back(std::to_string(count)); });
    manager.To<Vector3>([&] { return position; }, [&](Vector3 v) { position = v; }, Vector3{2, 4, -6}, 1.0f)
        .SetEase(Ease::Linear);
    // Only alpha differs between start and end, so red must stay at 1 while alpha reaches 0.5.
    manager.To<Color>([&] { return colour; }, [&](Color c) { colour = c; }, Color{1, 1, 1, 0}, 1.0f)
        .SetEase(Ease::Linear);
    manager
        .To<Quaternion>([&] { return rotation; }, [&](Quaternion q) { rotation = q; },
                        Quaternion::Euler(0, -170, 0), 1.0f)
        .SetEase(Ease::Linear);
    ManualClock clock{manager};
    // Steps of 0.25 give exactly two updates, hence the two strings expected in shown.
    clock.AdvanceTo(0.5, 0.25);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(shown, (std::vector<std::string>{"2", "5"}));  // 2.5 rounds half to even
    EXPECT_TRUE(position == (Vector3{1, 2, -3}));
    EXPECT_NEAR(colour.a, 0.5f, 1e-5f);
    EXPECT_NEAR(colour.r, 1.0f, 1e-5f);
    // The short way from 170 to -170 degrees passes 180, not 0.
    EXPECT_LT(Quaternion::Angle(rotation, Quaternion::Euler(0, 180, 0)), 0.1f);
}

// An odd number of passes ends on the target and an even number on the start. White and green
// differ only in red and blue, so those are the channels compared.
TEST(Tween, YoyoEndsWhereItStartedOnEvenCounts) {
    for (int loops : {2, 3, 4, 10}) {
        TweenManager manager;
        Color colour = Color::white();
        int steps = 0;
        bool completed = false;
        manager.To<Color>([&] { return colour; }, [&](Color c) { colour = c; }, Color::green(), 0.2f)
            .SetLoops(loops, LoopType::Yoyo)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { completed = true; });
        ManualClock clock{manager};
        // The extra 0.1 s makes sure the last loop ends even though steps of 1/60 are rounded to
        // float on their way to the manager.
        clock.AdvanceTo(0.2 * loops + 0.1, 1.0 / 60.0);
        const Color expected = loops % 2 == 0 ? Color::white() : Color::green();
        EXPECT_NEAR(colour.r, expected.r, 1e-5f) << loops;
        EXPECT_NEAR(colour.b, expected.b, 1e-5f) << loops;
        // The step callback counts the final loop too, next to the completion callback.
        EXPECT_EQ(steps, loops);
        EXPECT_TRUE(completed);
        EXPECT_EQ(manager.activeCount(), 0);
    }
}

// With steps of 10 s the first update already jumps over the whole timeline of 1.35 s, yet the log
// must match the one made with steps of 0.01 s.
TEST(Tween, SequenceCallbacksFireInOrderEvenWhenOneStepPassesThemAll) {
    for (double step : {0.01, 10.0}) {
        TweenManager manager;
        std::vector<std::string> log;
        float x = 0.0f;
        // Gives no start value: the getter reads x, so the second move is meant to go on from
        // where the first left it.
        auto move = [&](float to) {
            return manager.To<float>([&] { return x; }, [&](float v) { x = v; }, to, 0.5f)
                .SetEase(Ease::Linear);
        };
        Sequence s = manager.CreateSequence();
        // Before the Prepend the timeline runs: callback at 0, move 0 to 0.5, callback at 0.5,
        // pause to 0.75, move to 1.25, with the inserted callback at 0.6 inside the pause. The
        // call order in the chain is thus not the firing order. The prepended delayed call then
        // goes in front of it all and lasts 0.1 s.
        s.AppendCallback([&] { log.push_back("start"); })
            .Append(move(1.0f).OnComplete([&] { log.push_back("moved to 1"); }))
            .AppendCallback([&] { log.push_back("after first"); })
            .AppendInterval(0.25f)
            .Append(move(3.0f).OnComplete([&] { log.push_back("moved to 3"); }))
            .InsertCallback(0.6f, [&] { log.push_back("at 0.6"); })
            .Prepend(manager.DelayedCall(0.1f, [&] { log.push_back("prepended"); }));
        s.OnComplete([&] { log.push_back("done"); });
        ManualClock clock{manager};
        clock.AdvanceTo(20.0, step);
        const std::vector<std::string> expected = {"prepended", "start",      "moved to 1", "after first",
                                                   "at 0.6",    "moved to 3", "done"};
        EXPECT_EQ(log, expected) << "step " << step;
        EXPECT_FLOAT_EQ(x, 3.0f);
    }
}

TEST(Tween, SequencePlacesTweensOnItsTimeline) {
    TweenManager manager;
    float a = 0.0f;
    float b = 0.0f;
    Sequence s = manager.CreateSequence();
    s.Append(manager.To<float>([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0f).SetEase(Ease::Linear))
        .Join(manager.To<float>([&] { return b; }, [&](float v) { b = v; }, 2.0f, 0.5f).SetEase(Ease::Linear))
        .Append(
            manager.To<float>([&] { return a; }, [&](float v) { a = v; }, 0.0f, 1.0f).SetEase(Ease::Linear))
        .Insert(
            1.5f,
            manager.To<float>([&] { return b; }, [&](float v) { b = v; }, 4.0f, 0.5f).SetEase(Ease::Linear));
    s.SetLoops(2, LoopType::Restart);
    ManualClock clock{manager};
    clock.AdvanceTo(0.25);
    EXPECT_NEAR(a, 0.25f, 1e-3f);
    EXPECT_NEAR(b, 1.0f, 1e-3f);  // joined: runs alongside the first
    clock.AdvanceTo(1.5);
    EXPECT_NEAR(a, 0.5f, 1e-3f);  // the second starts from where the first ended
    EXPECT_NEAR(b, 2.0f, 1e-3f);
    clock.AdvanceTo(1.75);
    // Half-way through the inserted tween, which starts from the 2 that the joined one left: 2 +
    // (4 - 2) * 0.5 = 3.
    EXPECT_NEAR(b, 3.0f, 1e-3f);
    clock.AdvanceTo(2.25);  // second loop: everything restarts from the captured starts
    EXPECT_NEAR(a, 0.25f, 1e-3f);
    EXPECT_NEAR(b, 1.0f, 1e-3f);
    // Past the end at 4 s, so both values rest where the second loop left them and the handle is
    // no longer active.
    clock.AdvanceTo(5.0);
    EXPECT_NEAR(a, 0.0f, 1e-3f);
    EXPECT_NEAR(b, 4.0f, 1e-3f);
    EXPECT_FALSE(s.IsActive());
}

TEST(Tween, BlinkSequenceYoyoEndsOnTheStartingColour) {
    // One colour tween of half the period, delayed by half the period, looped back and forth.
    TweenManager manager;
    Color colour = Color::red();
    Sequence blink = manager.CreateSequence();
    blink.Append(manager.To<Color>([&] { return colour; }, [&](Color c) { colour = c; }, Color::green(), 0.2f)
                     .SetDelay(0.2f));
    // The loops belong to the sequence, not to the tween, so the delay is part of what is repeated
    // and mirrored. One pass is 0.2 s of delay plus 0.2 s of tween, and ten passes take 4 s.
    blink.SetLoops(10, LoopType::Yoyo);
    ManualClock clock{manager};
    clock.AdvanceTo(0.1, 1.0 / 60.0);
    EXPECT_NEAR(colour.r, 1.0f, 1e-5f);  // still in the delay
    clock.AdvanceTo(0.3, 1.0 / 60.0);
    EXPECT_NEAR(colour.g, 0.75f, 1e-3f);  // half-way through the tween: OutQuad(0.5)
    // The second pass started at 0.4, so 0.45 mirrors to 0.35 in the pass, which is 0.15 s into
    // the tween or 0.75 of it.
    clock.AdvanceTo(0.45, 1.0 / 60.0);
    EXPECT_NEAR(colour.g, 0.9375f, 1e-3f);  // the second pass plays it backwards: OutQuad(0.75)
    // 0.7 mirrors to 0.1, which lies inside the delay.
    clock.AdvanceTo(0.7, 1.0 / 60.0);
    EXPECT_NEAR(colour.r, 1.0f, 1e-5f);  // then holds the start through the mirrored delay
    clock.AdvanceTo(4.5, 1.0 / 60.0);
    EXPECT_NEAR(colour.r, 1.0f, 1e-5f);
    EXPECT_NEAR(colour.g, 0.0f, 1e-5f);
    EXPECT_EQ(manager.activeCount(), 0);
}

// Ids that count as living. IsAlive is a plain function handed over with the target and can
// capture nothing, so its list has to be global; a test that uses it must fill the list itself.
std::vector<uint64_t> gAlive;
bool IsAlive(uint64_t id) {
    return std::find(gAlive.begin(), gAlive.end(), id) != gAlive.end();
}

// A dead target ends its tween silently: no further write, no OnComplete and no OnKill. This must
// also hold for a tween inside a sequence, while a tween on a living target runs on to its end.
TEST(Tween, DeadTargetStopsTheTweenWithoutTouchingIt) {
    gAlive = {1, 2};
    TweenManager manager;
    float x = 0.0f;
    float inSequence = 0.0f;
    int writesAfterDeath = 0;
    bool dead = false;
    int callbacks = 0;
    manager
        .To<float>([&] { return x; },
                   [&](float v) {
                       x = v;
                       // Adds 1 only when the setter runs after the flag is raised.
                       writesAfterDeath += dead;
                   },
                   1.0f, 1.0f)
        .SetTarget({1, &IsAlive})
        .OnComplete([&] { ++callbacks; })
        .OnKill([&] { ++callbacks; });
    Sequence s = manager.CreateSequence();
    s.Append(manager
                 .To<float>([&] { return inSequence; },
                            [&](float v) {
                                inSequence = v;
                                writesAfterDeath += dead;
                            },
                            1.0f, 1.0f)
                 .SetTarget({1, &IsAlive}));
    float other = 0.0f;
    manager.To<float>([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f)
        .SetTarget({2, &IsAlive});
    ManualClock clock{manager};
    clock.AdvanceTo(0.5);
    // Id 1 vanishes half-way through, when its tweens have already been writing.
    gAlive = {2};
    dead = true;
    clock.AdvanceTo(2.0);
    EXPECT_EQ(writesAfterDeath, 0);
    EXPECT_EQ(callbacks, 0);
    EXPECT_FLOAT_EQ(other, 1.0f);
    // The sequence whose only tween lost its target has to be gone as well.
    EXPECT_EQ(manager.activeCount(), 0);
}

TEST(Tween, KillByTargetAndKillWithOrWithoutCompleting) {
    gAlive = {7, 8};
    TweenManager manager;
    float a = 0.0f, b = 0.0f, c = 0.0f;
    std::vector<std::string> log;
    Tween ta = manager.To<float>([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0f)
                   .SetEase(Ease::Linear)
                   .SetTarget({7, &IsAlive})
                   .OnComplete([&] { log.push_back("a complete"); });
    manager.To<float>([&] { return b; }, [&](float v) { b = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetTarget({7, &IsAlive})
        .OnKill([&] { log.push_back("b killed"); });
    Tween tc = manager.To<float>([&] { return c; }, [&](float v) { c = v; }, 1.0f, 1.0f)
                   .SetEase(Ease::Linear)
                   .SetTarget({8, &IsAlive});
    ManualClock clock{manager};
    clock.AdvanceTo(0.5);
    // Killing with true first jumps to the end value and fires OnComplete, whereas KillTarget
    // below leaves b at its current value and fires only OnKill.
    ta.Kill(true);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FALSE(ta.IsActive());
    EXPECT_EQ(manager.KillTarget(7), 1);  // only b is left on target 7
    EXPECT_NEAR(b, 0.5f, 1e-3f);          // killed where it stood
    EXPECT_EQ(log, (std::vector<std::string>{"a complete", "b killed"}));
    EXPECT_TRUE(tc.IsActive());
    clock.AdvanceTo(2.0);
    EXPECT_FLOAT_EQ(c, 1.0f);
}

// One update of 1 s finishes the 0.1 s tween and frees its slot, which the next tween takes over.
// Both handles then have the same index, so a handle that went by index alone would let the old
// one loop or kill the new tween.
TEST(Tween, HandlesGoStaleWhenTheirSlotIsReused) {
    TweenManager manager;
    float x = 0.0f;
    Tween first = manager.To<float>([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.1f);
    manager.Update(1.0f, 1.0f);
    EXPECT_FALSE(first.IsActive());
    Tween second = manager.To<float>([&] { return x; }, [&](float v) { x = v; }, 5.0f, 1.0f);
    EXPECT_EQ(second.index(), first.index());
    first.SetLoops(-1).Kill();  // a stale handle touches nothing
    EXPECT_TRUE(second.IsActive());
}

TEST(Tween, DelayedCallAndEndlessCompletion) {
    TweenManager manager;
    int calls = 0;
    manager.DelayedCall(0.5f, [&] { ++calls; });
    float x = 0.0f;
    Tween endless = manager.To<float>([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f)
                        .SetLoops(-1, LoopType::Yoyo);
    ManualClock clock{manager};
    clock.AdvanceTo(0.4);
    EXPECT_EQ(calls, 0);
    clock.AdvanceTo(1.5);
    EXPECT_EQ(calls, 1);
    // At 1.5 s the endless yoyo is in its second pass, from 1 back to 0. Completing it cannot seek
    // a last loop, so it settles on the end of this pass, 0.
    endless.Complete();  // the end of the current (backward) loop
    EXPECT_FLOAT_EQ(x, 0.0f);
    EXPECT_EQ(manager.activeCount(), 0);
}

TEST(Tween, ShakeStaysWithinStrengthAndReturnsToStart) {
    // Runs one shake on a manager of its own, so the seed is the only thing that differs between
    // runs. The 70 updates cover about 1.17 s, longer than the 1 s shake, and the last samples
    // therefore show the position at rest.
    auto run = [](uint64_t seed, std::vector<Vector3>* samples) {
        TweenManager manager;
        manager.SetRandomSeed(seed);
        Vector3 p{1, 2, 3};
        ShakeSettings settings;
        settings.duration = 1.0f;
        // No strength along z, so z must stay at 3 in every sample.
        settings.strength = {0.5f, 0.5f, 0.0f};
        settings.vibrato = 10;
        manager.ShakePosition([&] { return p; }, [&](Vector3 v) { p = v; }, settings);
        for (int i = 0; i < 70; ++i) {
            manager.Update(1.0f / 60.0f, 1.0f / 60.0f);
            samples->push_back(p);
        }
        return p;
    };
    std::vector<Vector3> a, b, c;
    const Vector3 end = run(42, &a);
    run(42, &b);
    run(43, &c);
    EXPECT_TRUE(end == (Vector3{1, 2, 3}));
    EXPECT_EQ(a.size(), b.size());
    // Guards against a shake that does nothing, which would pass the bounds and the return to the
    // start.
    bool moved = false;
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_TRUE(a[i] == b[i]) << "same seed, same shake";
        EXPECT_LE(std::abs(a[i].x - 1), 0.5f + 1e-4f);
        EXPECT_FLOAT_EQ(a[i].z, 3.0f);
        moved = moved || !(a[i] == Vector3{1, 2, 3});
    }
    EXPECT_TRUE(moved);
    bool differs = false;
    for (size_t i = 0; i < a.size(); ++i)
        differs = differs || !(a[i] == c[i]);
    EXPECT_TRUE(differs);
}

TEST(Tween, EaseNamesRoundTrip) {
    for (Ease e : {Ease::Linear, Ease::OutQuad, Ease::InOutBack, Ease::OutElastic, Ease::InBounce}) {
        EXPECT_EQ(EaseFromName(EaseName(e)), e);
        // The ends must be met even by the curves that overshoot or bounce between them; otherwise
        // a tween would not land on its target.
        EXPECT_FLOAT_EQ(EaseValue(e, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(EaseValue(e, 1.0f), 1.0f);
    }
    EXPECT_FALSE(EaseFromName("Wobble").has_value());
    // The Back curves leave the range 0 to 1 on purpose, so eased progress must not be clamped.
    EXPECT_GT(EaseValue(Ease::OutBack, 0.7f), 1.0f);
    EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0.0f);
}

}  // namespace
}  // namespace engine
