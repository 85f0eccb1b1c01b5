/*
 * Tests AnimatorRuntime on its own, with no scene: controllers are built in code, parameters are
 * set, Update is called with chosen times, and states, poses, parameters and events are read back.
 * A state entered through a condition stands at time 0 after that update, while Play and CrossFade
 * requests wait for the next update, take effect first and are then advanced by its full time.
 * Much of the arithmetic below rests on that difference. Fired events and state events describe
 * the latest update, so they are read before Update is called again.
 */
#include "engine/anim/AnimatorRuntime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/log/LogCapture.h"
#include "tests/engine/anim/AnimatorFixture.h"

namespace engine {
namespace {

using namespace engine::test;
using Mode = AnimatorConditionMode;
using Type = AnimatorParameterType;

// valid() is checked first because stateIndex goes straight into the controller's state list. The
// name is taken from the controller, so this works for any controller without a table of names.
std::string CurrentStateName(const AnimatorRuntime& rt, int layer = 0) {
    const AnimatorStateInfo info = rt.GetCurrentStateInfo(layer);
    if (!info.valid()) return "(none)";
    return rt.controller()
        ->layers[static_cast<size_t>(layer)]
        .states[static_cast<size_t>(info.stateIndex)]
        .name;
}

// An NPC controller: Idle 0, Move 1, Attack 2, Death 3.
std::shared_ptr<AnimatorController> NpcController() {
    AnimatorController c;
    c.name = "npc";
    c.parameters = {Param("Move", Type::Bool), Param("Speed", Type::Float), Param("AttackID", Type::Int),
                    Param("Attack", Type::Trigger), Param("Death", Type::Bool)};
    AnimatorLayer base;
    base.name = "Base";
    base.states = {MakeState("Idle", MakeClip("idle", 1.0f, true)),
                   MakeState("Move", MakeClip("run", 1.0f, true)),
                   MakeState("Attack", MakeClip("attack", 0.25f, false)),
                   MakeState("Death", MakeClip("death", 1.0f, false))};
    // Either of these two transitions is enough: Move on, or Speed above 0.5. The way back puts
    // both conditions into one transition, so there both have to hold.
    base.states[0].transitions = {When(1, {{"Move", Mode::If, 0}}),
                                  When(1, {{"Speed", Mode::Greater, 0.5f}})};
    base.states[1].transitions = {When(0, {{"Move", Mode::IfNot, 0}, {"Speed", Mode::Less, 0.5f}})};
    // Attack lasts 0.25 s. With 0.1 s updates it is entered at 0, then reaches 0.4 and 0.8 of its
    // length and leaves at 1.2, which is why the steps below expect Attack three times in a row.
    base.states[2].transitions = {AtExit(0, 1.0f)};
    AnimatorTransition die = When(3, {{"Death", Mode::If, 0}});
    // Death stays true after the transition has fired, so without this flag the state would be
    // entered anew on each update.
    die.canTransitionToSelf = false;
    base.anyStateTransitions = {die, When(2, {{"Attack", Mode::If, 0}, {"AttackID", Mode::Equals, 1}})};
    c.layers = {base};
    return Finalized(std::move(c));
}

TEST(AnimatorRuntime, ParameterChangesDriveTheStateSequence) {
    // The steps share one runtime and build on each other. change runs ahead of a single 0.1 s
    // update, and expected is the state after it.
    struct Step {
        const char* what;
        std::function<void(AnimatorRuntime&)> change;
        const char* expected;
    };
    const Step steps[] = {
        {"starts in the default state", [](AnimatorRuntime&) {}, "Idle"},
        {"bool on", [](AnimatorRuntime& rt) { rt.SetBool("Move", true); }, "Move"},
        {"bool off but still fast",
         [](AnimatorRuntime& rt) {
             // With Move off the return to Idle still needs Speed below 0.5, so at 1.0 the state
             // holds.
             rt.SetBool("Move", false);
             rt.SetFloat("Speed", 1.0f);
         },
         "Move"},
        {"slow as well", [](AnimatorRuntime& rt) { rt.SetFloat("Speed", 0.2f); }, "Idle"},
        {"float above threshold", [](AnimatorRuntime& rt) { rt.SetFloat("Speed", 0.6f); }, "Move"},
        {"back", [](AnimatorRuntime& rt) { rt.SetFloat("Speed", 0.0f); }, "Idle"},
        {"trigger with the wrong attack id waits",
         [](AnimatorRuntime& rt) {
             // The trigger is not used up while the id is 2. It stays set, so the next step has to
             // change nothing but the id for Attack to start.
             rt.SetInteger("AttackID", 2);
             rt.SetTrigger("Attack");
         },
         "Idle"},
        {"matching id takes the waiting trigger", [](AnimatorRuntime& rt) { rt.SetInteger("AttackID", 1); },
         "Attack"},
        {"attack plays", [](AnimatorRuntime&) {}, "Attack"},
        {"attack plays on", [](AnimatorRuntime&) {}, "Attack"},
        {"returns once its exit time is passed", [](AnimatorRuntime&) {}, "Idle"},
        {"death from any state",
         [](AnimatorRuntime& rt) {
             // From Idle, Move alone would lead to the Move state. Death is expected, so the
             // any-state transition has to win over the state's own.
             rt.SetBool("Move", true);
             rt.SetBool("Death", true);
         },
         "Death"},
        {"no self transition", [](AnimatorRuntime&) {}, "Death"},
    };
    AnimatorRuntime rt(NpcController());
    int deathEntries = 0;
    for (const Step& step : steps) {
        step.change(rt);
        rt.Update(0.1f);
        EXPECT_EQ(CurrentStateName(rt), step.expected) << step.what;
        // An entry shows as a time near 0, since the entering update adds none; one update later
        // Death is already at 0.1. A self transition would bring the count to 2.
        if (CurrentStateName(rt) == "Death" && rt.GetCurrentStateInfo(0).normalizedTime < 0.01f)
            ++deathEntries;
    }
    EXPECT_FALSE(rt.GetBool("Attack")) << "the trigger is consumed by the transition it fired";
    EXPECT_EQ(deathEntries, 1);
}

TEST(AnimatorRuntime, CrossFadeBlendsThePoseOverItsDuration) {
    AnimatorController c;
    AnimatorLayer base;
    base.name = "Base";
    // Both clips hold x still, at 0 and at 10, so the blended x is ten times the weight of B and
    // does not depend on the time within either clip.
    base.states = {MakeState("A", MakeMoveClip("a", "Root", 0.0f, 0.0f, 1.0f, true)),
                   MakeState("B", MakeMoveClip("b", "Root", 10.0f, 10.0f, 2.0f, true))};
    c.layers = {base};
    AnimatorRuntime rt(Finalized(std::move(c)));
    const int root = rt.FindChannel("Root");
    // The channel is cast to size_t below, so a negative result must end the test here.
    ASSERT_GE(root, 0);
    rt.Update(0.1f);
    EXPECT_FLOAT_EQ(rt.pose()[static_cast<size_t>(root)].position.x, 0.0f);
    // The track has position curves and nothing else, so no other channel bit may be set.
    EXPECT_EQ(rt.pose()[static_cast<size_t>(root)].channels, kChannelPosition);

    rt.CrossFade("B", 0.5f);  // half of A's one-second length
    EXPECT_FALSE(rt.IsInTransition(0)) << "requests apply at the next update";
    // Each update adds 0.1 s to a 0.5 s fade, a fifth of the way, beginning with the first: 2, 4,
    // 6, 8, 10. The fifth update completes the fade, so the transition is checked during the first
    // four.
    const float expected[] = {2.0f, 4.0f, 6.0f, 8.0f, 10.0f, 10.0f};
    for (size_t i = 0; i < std::size(expected); ++i) {
        rt.Update(0.1f);
        EXPECT_NEAR(rt.pose()[static_cast<size_t>(root)].position.x, expected[i], 1e-3f) << "update " << i;
        if (i < 4) {
            EXPECT_TRUE(rt.IsInTransition(0));
            EXPECT_TRUE(rt.GetNextStateInfo(0).IsName("B"));
            EXPECT_TRUE(rt.GetCurrentStateInfo(0).IsName("A"));
        }
    }
    EXPECT_TRUE(rt.GetCurrentStateInfo(0).IsName("B"));
    EXPECT_FALSE(rt.GetNextStateInfo(0).valid());
    EXPECT_EQ(rt.GetCurrentClipName(0), "b");
    // B started at offset 0 and has run 0.6 s of its 2 s.
    EXPECT_NEAR(rt.GetCurrentStateInfo(0).normalizedTime, 0.3f, 1e-4f);
}

TEST(AnimatorRuntime, UpperLayerBlendsByWeightWithinItsMask) {
    AnimatorController c;
    AnimatorLayer base;
    base.name = "Base";
    auto baseClip = MakeMoveClip("base", "Arm", 0.0f, 0.0f, 1.0f, true);
    // The track is copied and given another path, so Arm and Leg carry the same motion and only
    // the mask can make their results differ.
    TransformTrack leg = baseClip->tracks[0];
    leg.path = "Leg";
    baseClip->tracks.push_back(leg);
    base.states = {MakeState("Idle", baseClip)};
    AnimatorLayer upper;
    upper.name = "Upper";
    // Inside the mask the layer pulls the pose from the base value towards its own by its weight:
    // 0 + 0.25 × (8 − 0) = 2.
    upper.defaultWeight = 0.25f;
    upper.mask = {"Arm"};
    auto upperClip = MakeMoveClip("wave", "Arm", 8.0f, 8.0f, 1.0f, true);
    TransformTrack upperLeg = upperClip->tracks[0];
    upperLeg.path = "Leg";
    upperClip->tracks.push_back(upperLeg);
    upper.states = {MakeState("Wave", upperClip)};
    c.layers = {base, upper};
    AnimatorRuntime rt(Finalized(std::move(c)));
    EXPECT_EQ(rt.GetLayerIndex("Upper"), 1);
    rt.Update(0.1f);
    const size_t arm = static_cast<size_t>(rt.FindChannel("Arm"));
    const size_t legChannel = static_cast<size_t>(rt.FindChannel("Leg"));
    EXPECT_NEAR(rt.pose()[arm].position.x, 2.0f, 1e-4f);
    EXPECT_NEAR(rt.pose()[legChannel].position.x, 0.0f, 1e-4f) << "outside the mask";
    rt.SetLayerWeight(1, 1.0f);
    rt.Update(0.1f);
    EXPECT_NEAR(rt.pose()[arm].position.x, 8.0f, 1e-4f);
    rt.SetLayerWeight(0, 0.0f);  // the first layer always plays fully
    rt.SetLayerWeight(1, 0.0f);
    rt.Update(0.1f);
    EXPECT_NEAR(rt.pose()[arm].position.x, 0.0f, 1e-4f);
}

// Keeps the order of the list, so a test can pass events unsorted and leave the sorting to
// MakeClip.
std::vector<AnimationEvent> Events(std::initializer_list<std::pair<float, const char*>> list) {
    std::vector<AnimationEvent> out;
    for (const auto& [t, name] : list) {
        AnimationEvent e;
        e.time = t;
        e.functionName = name;
        out.push_back(e);
    }
    return out;
}

// One state without transitions: nothing interrupts the clip, so what a test observes comes from
// the clip and the step sizes alone.
std::shared_ptr<AnimatorController> SingleClipController(std::shared_ptr<AnimationClip> clip,
                                                         std::vector<std::string> behaviours = {}) {
    AnimatorController c;
    AnimatorLayer base;
    base.name = "Base";
    base.states = {MakeState("S", std::move(clip), std::move(behaviours))};
    c.layers = {base};
    return Finalized(std::move(c));
}

TEST(AnimatorRuntime, EventsFireOnceEachInOrderAlsoWhenAStepSkipsSeveral) {
    struct Case {
        const char* name;
        bool loop;
        std::vector<float> steps;
        std::vector<std::string> expected;
    };
    // Events lie at 0, 0.25, 0.5 and 0.75 s. The first three cases end a little past 2 s, at 2.1,
    // 2.05 and 2.05, hence two passes of four events plus the A that opens the third.
    const std::vector<std::string> twoPasses = {"A", "B", "C", "D", "A", "B", "C", "D", "A"};
    const Case cases[] = {
        {"small steps over two loops", true, std::vector<float>(21, 0.1f), twoPasses},
        {"one step past two loops", true, {2.05f}, twoPasses},
        {"uneven steps", true, {0.3f, 0.01f, 1.2f, 0.54f}, twoPasses},
        {"a clip that does not loop fires once", false, {0.6f, 0.6f, 3.0f}, {"A", "B", "C", "D"}},
        {"a step landing on an event fires it once", true, {0.25f, 0.25f}, {"A", "B", "C"}},
    };
    for (const Case& c : cases) {
        // The events are listed out of time order on purpose. Clip and runtime are new for each
        // case, so no time carries over.
        auto clip =
            MakeClip("clip", 1.0f, c.loop, Events({{0.5f, "C"}, {0.0f, "A"}, {0.75f, "D"}, {0.25f, "B"}}));
        AnimatorRuntime rt(SingleClipController(clip));
        std::vector<std::string> fired;
        for (float dt : c.steps) {
            // A step covers the time after its start up to and including its end, and the very
            // first one includes 0 as well. Two steps of 0.25 therefore give A and B, then C
            // alone: B at 0.25 is not repeated.
            rt.Update(dt);
            for (const FiredAnimationEvent& e : rt.firedEvents())
                fired.push_back(e.event->functionName);
        }
        EXPECT_EQ(fired, c.expected) << c.name;
    }
}

TEST(AnimatorRuntime, EventArgumentsReachTheCaller) {
    auto clip = MakeClip("reload", 1.0f, false);
    AnimationEvent fill;
    fill.time = 0.5f;
    fill.functionName = "OnAmmunitionFill";
    fill.argument = AnimationEventArgument::Int;
    fill.intParameter = 30;
    // Assigned directly, past the sort in MakeClip, which a single event does not need.
    clip->events = {fill};
    AnimatorRuntime rt(SingleClipController(clip));
    rt.Update(0.6f);
    ASSERT_EQ(rt.firedEvents().size(), 1u);
    const FiredAnimationEvent& e = rt.firedEvents()[0];
    EXPECT_EQ(e.event->argument, AnimationEventArgument::Int);
    EXPECT_EQ(e.event->intParameter, 30);
    // The event carries the identity of the clip that was playing, compared here by address, and
    // the hash of the state's name.
    EXPECT_EQ(e.clip, clip.get());
    EXPECT_EQ(e.stateHash, AnimatorStringToHash("S"));
    // This step runs from 0.6 s past the end of a clip that does not loop, so 0.5 s is not crossed
    // again. It also empties the list that e refers to, which is why e is read before it.
    rt.Update(0.6f);
    EXPECT_TRUE(rt.firedEvents().empty());
}

// Turns the latest state events into text such as "enter Idle, update Idle", so their order can be
// compared in one go. A kind other than Enter or Exit is written as update, and no events give an
// empty string.
std::string Describe(const AnimatorRuntime& rt) {
    std::string out;
    for (const AnimatorStateEvent& e : rt.stateEvents()) {
        const char* kind = e.kind == AnimatorStateEventKind::Enter  ? "enter"
                           : e.kind == AnimatorStateEventKind::Exit ? "exit"
                                                                    : "update";
        if (!out.empty()) out += ", ";
        out += std::string(kind) + " " +
               rt.controller()
                   ->layers[static_cast<size_t>(e.layer)]
                   .states[static_cast<size_t>(e.stateIndex)]
                   .name;
    }
    return out;
}

TEST(AnimatorRuntime, StateBehavioursHearEnterUpdateAndExit) {
    AnimatorController c;
    c.parameters = {Param("Go", Type::Trigger)};
    AnimatorLayer base;
    base.name = "Base";
    base.states = {MakeState("Idle", MakeClip("idle", 1.0f, true), {"Watcher"}),
                   MakeState("Reload", MakeClip("reload", 1.0f, false), {"PlaySoundBehaviour"}),
                   MakeState("Quiet", MakeClip("quiet", 1.0f, true))};
    base.states[0].transitions = {When(1, {{"Go", Mode::If, 0}}, 0.2f)};  // 0.2 s of Idle's length
    base.states[1].transitions = {AtExit(0, 1.0f)};
    c.layers = {base};
    AnimatorRuntime rt(Finalized(std::move(c)));

    rt.Update(0.1f);
    EXPECT_EQ(Describe(rt), "enter Idle, update Idle");
    rt.SetTrigger("Go");
    // Idle is updated first, then the trigger starts the fade and Reload is entered at 0 without
    // an update of its own. The fade then takes two more updates of 0.1 s. The one that completes
    // it still updates both states before Idle hears its exit.
    rt.Update(0.1f);
    EXPECT_EQ(Describe(rt), "update Idle, enter Reload");
    rt.Update(0.1f);
    EXPECT_EQ(Describe(rt), "update Idle, update Reload");
    rt.Update(0.1f);
    EXPECT_EQ(Describe(rt), "update Idle, update Reload, exit Idle");
    // The request takes effect before time moves on, so Reload hears its exit and no further
    // update.
    rt.Play("Quiet");
    rt.Update(0.1f);
    EXPECT_EQ(Describe(rt), "exit Reload") << "Quiet has no behaviours";
    // Leaving Quiet is as silent as entering it. Idle gets enter and update in the same call
    // because Play is applied ahead of the step.
    rt.Play("Idle", 0, 0.0f);
    rt.Update(0.1f);
    EXPECT_EQ(Describe(rt), "enter Idle, update Idle");
}

TEST(AnimatorRuntime, DampedFloatsConvergeAtTheStatedRate) {
    AnimatorController c;
    c.parameters = {Param("Aiming", Type::Float)};
    AnimatorLayer base;
    base.name = "Base";
    // A state with no clip is enough here. Update is not called, since the damped SetFloat moves
    // the value by the time step it is given.
    base.states = {MakeState("Idle", nullptr)};
    c.layers = {base};
    const auto controller = Finalized(std::move(c));
    const float dampTime = 0.3f;
    // From rest the gap left after time t is (1 + 2t/T) exp(-2t/T).
    auto gap = [&](double t) { return (1.0 + 2.0 * t / dampTime) * std::exp(-2.0 * t / dampTime); };
    for (int fps : {30, 60, 144}) {
        // A new runtime for each rate starts from 0 at rest, as the formula for gap requires.
        AnimatorRuntime rt(controller);
        const float dt = 1.0f / static_cast<float>(fps);
        for (int frame = 1; frame <= 3 * fps; ++frame) {
            // Called once a frame with the same target. The damping has to carry its speed from
            // call to call, so that many short steps follow the same curve at 30, 60 and 144
            // frames a second.
            rt.SetFloat(AnimatorStringToHash("Aiming"), 1.0f, dampTime, dt);
            // Samples near 0.3, 0.9 and 3 s. Integer division turns 144 × 3 / 10 into frame 43, or
            // 0.2986 s, so the expected gap is computed from the real t. At 0.3 s it is 3 e^-2 =
            // 0.406, at 0.9 s 7 e^-6 = 0.017.
            if (frame == fps * 3 / 10 || frame == fps * 9 / 10 || frame == 3 * fps) {
                const double t = frame * static_cast<double>(dt);
                EXPECT_NEAR(1.0f - rt.GetFloat("Aiming"), gap(t), 2e-4) << fps << " fps at " << t << " s";
            }
        }
    }
    AnimatorRuntime rt(controller);
    rt.SetFloat("Aiming", 1.0f, 0.0f, 0.016f);
    EXPECT_FLOAT_EQ(rt.GetFloat("Aiming"), 1.0f) << "no damping time sets the value";
}

TEST(AnimatorRuntime, HashAndNameAddressTheSameParameter) {
    // Pins the hash at compile time, so a change to it stops the build. Both constants are above
    // the largest int32_t, hence the cast to the signed type used for hashes.
    static_assert(AnimatorStringToHash("") == static_cast<int32_t>(2166136261u));
    static_assert(AnimatorStringToHash("a") == static_cast<int32_t>(0xE40C292Cu));
    AnimatorRuntime rt(NpcController());
    const int32_t speed = AnimatorStringToHash("Speed");
    EXPECT_TRUE(rt.SetFloat("Speed", 0.75f));
    EXPECT_FLOAT_EQ(rt.GetFloat(speed), 0.75f);
    EXPECT_TRUE(rt.SetFloat(speed, 0.25f));
    EXPECT_FLOAT_EQ(rt.GetFloat("Speed"), 0.25f);
    EXPECT_TRUE(rt.SetInteger(AnimatorStringToHash("AttackID"), 4));
    EXPECT_EQ(rt.GetInteger("AttackID"), 4);
    EXPECT_EQ(rt.parameters().IndexOf("Death"), rt.parameters().IndexOf(AnimatorStringToHash("Death")));

    // Three refused calls give two warnings: one for Move and one for Missing, whose repeat is
    // silent. A refused call leaves the value alone, so Move still reads false.
    LogCapture log;
    EXPECT_FALSE(rt.SetFloat("Move", 1.0f)) << "Move is a bool";
    EXPECT_FALSE(rt.SetBool("Missing", true));
    EXPECT_FALSE(rt.SetBool("Missing", true));
    EXPECT_FALSE(rt.GetBool("Move"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 2) << "one warning per name";
}

TEST(AnimatorRuntime, ClipCurvesDriveFloatParameters) {
    AnimatorController c;
    c.parameters = {Param("Alpha IK Hand Left", Type::Float)};
    // The default of 1 differs from the 0 the curve starts with, so the test can tell a driven
    // value from an undriven one.
    c.parameters[0].defaultFloat = 1.0f;
    auto reload = MakeClip("reload", 1.0f, false);
    reload->parameterCurves = {{"Alpha IK Hand Left", AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f)}};
    AnimatorLayer base;
    base.name = "Base";
    base.states = {MakeState("Reload", reload), MakeState("Idle", MakeClip("idle", 1.0f, true))};
    c.layers = {base};
    AnimatorRuntime rt(Finalized(std::move(c)));
    rt.Update(0.5f);
    EXPECT_NEAR(rt.GetFloat("Alpha IK Hand Left"), 0.5f, 1e-5f);
    // Idle has no curve for this parameter, so the default takes Idle's share of the blend. Once
    // the fade is over the value is the default again, not the last one the curve gave.
    rt.CrossFade("Idle", 0.5f);
    rt.Update(0.25f);  // half-way: 0.5 * curve(0.75) + 0.5 * default 1
    EXPECT_NEAR(rt.GetFloat("Alpha IK Hand Left"), 0.875f, 1e-5f);
    rt.Update(0.5f);
    EXPECT_NEAR(rt.GetFloat("Alpha IK Hand Left"), 1.0f, 1e-5f);
}

TEST(AnimatorRuntime, SwappingTheControllerKeepsMatchingParameters) {
    AnimatorRuntime rt(NpcController());
    rt.SetFloat("Speed", 0.9f);
    rt.SetInteger("AttackID", 3);
    // Speed at 0.9 is above the 0.5 threshold, so the runtime is out of its default state before
    // the swap.
    rt.Update(0.1f);
    EXPECT_EQ(CurrentStateName(rt), "Move");

    AnimatorController other;
    other.parameters = {Param("Speed", Type::Float), Param("AttackID", Type::Float)};
    AnimatorLayer base;
    base.name = "Base";
    // Move sits at index 1 here as in the first controller, and Speed at 0.9 is short of the 2.0
    // its transition asks for. Ending up in Move would therefore mean that the old state had been
    // kept.
    base.states = {MakeState("Holster", MakeClip("holster", 1.0f, false)),
                   MakeState("Move", MakeClip("run", 1.0f, true))};
    base.states[0].transitions = {When(1, {{"Speed", Mode::Greater, 2.0f}})};
    other.layers = {base};
    rt.SetController(Finalized(std::move(other)));
    EXPECT_FLOAT_EQ(rt.GetFloat("Speed"), 0.9f) << "same name and type";
    EXPECT_FLOAT_EQ(rt.GetFloat("AttackID"), 0.0f) << "type changed: default";
    rt.Update(0.1f);
    EXPECT_EQ(CurrentStateName(rt), "Holster") << "layers restart in their default state";
}

TEST(AnimatorRuntime, PlayJumpsAndKeepsTheCurrentStateByDefault) {
    AnimatorRuntime rt(NpcController());
    rt.Update(0.3f);
    rt.Play("Idle");  // already playing: left alone
    rt.Update(0.1f);
    EXPECT_NEAR(rt.GetCurrentStateInfo(0).normalizedTime, 0.4f, 1e-5f);
    // An explicit offset restarts even the state that is playing. The request is applied first and
    // the 0.1 s added after it, which gives 0.1; the call without an offset let the time run on
    // from 0.3 to 0.4.
    rt.Play("Idle", 0, 0.0f);
    rt.Update(0.1f);
    EXPECT_NEAR(rt.GetCurrentStateInfo(0).normalizedTime, 0.1f, 1e-5f);
    // Layer -1 names no particular layer. Starting half-way through the one-second clip and adding
    // 0.1 s gives 0.6.
    rt.Play("Death", -1, 0.5f);
    rt.Update(0.1f);
    EXPECT_EQ(CurrentStateName(rt), "Death");
    EXPECT_NEAR(rt.GetCurrentStateInfo(0).normalizedTime, 0.6f, 1e-5f);
    LogCapture log;
    // An unknown name is refused and logged by the call itself, without waiting for an update.
    EXPECT_FALSE(rt.Play("Nowhere"));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "no state"));
}

}  // namespace
}  // namespace engine
