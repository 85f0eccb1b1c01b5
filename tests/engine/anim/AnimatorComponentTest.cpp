// The Animator component on content controllers in a scene: parameters driving the state machine,
// poses written into the transforms, events reaching component handlers, state behaviours, disabling
// and swapping controllers.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/content/ContentDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/log/LogCapture.h"
#include "tests/engine/anim/AnimatorSceneFixture.h"

namespace engine::test {
namespace {

// The controller path is pasted into the JSON as it is, so it must not contain quotes or
// backslashes. Two receivers with different labels sit on the same object, which lets tests see
// the order in which handlers are called. Passing enabled = false lets a test set its frame time
// before the animator first runs.
std::string SceneWith(const std::string& controller, bool enabled = true) {
    return R"([{"name": "Gunner", "components": [
                 {"type": "Animator", "enabled": )" +
           std::string(enabled ? "true" : "false") + R"(, "controller": {"asset": ")" + controller + R"("}},
                 {"type": "Test.EventReceiver", "label": "a"}, {"type": "Test.EventReceiver", "label": "b"}],
               "children": [{"name": "Body"}]}])";
}

// Finds the name by trying the known ones in turn with IsName. A state added to the test content
// needs an entry in kNames, or it comes back as "(unnamed)"; "(none)" means the layer has no valid
// state.
std::string StateName(const Animator& a, int layer = 0) {
    static const char* const kNames[] = {"Idle", "Walk", "Fire", "Reload", "Pose", "Aim"};
    const AnimatorStateInfo info = a.GetCurrentAnimatorStateInfo(layer);
    for (const char* n : kNames)
        if (info.IsName(n)) return n;
    return info.valid() ? "(unnamed)" : "(none)";
}

using AnimatorInScene = AnimatorSceneTest;

TEST_F(AnimatorInScene, ParameterChangesDriveTheStateSequence) {
    LoadScene("Gun", SceneWith("anim/gun.controller.json"));
    Animator* a = AnimatorOn("Gunner");
    ASSERT_NE(a, nullptr);
    // The rows run on one animator, so each starts from the state and parameters the row before it
    // left, and their order matters. frames is the number of steps between the change and the
    // checks.
    struct Row {
        const char* change;
        std::function<void(Animator&)> apply;
        int frames;
        const char* state;
        const char* clip;
        float minTime = 0.0f;  // normalised time the state has reached at least
    };
    const Row rows[] = {
        {"nothing", [](Animator&) {}, 1, "Idle", "Idle"},
        {"Speed 1", [](Animator& x) { x.SetFloat("Speed", 1.0f); }, 1, "Walk", "Walk"},
        {"Speed 0", [](Animator& x) { x.SetFloat("Speed", 0.0f); }, 1, "Idle", "Idle"},
        {"Fire", [](Animator& x) { x.SetTrigger("Fire"); }, 1, "Fire", "Fire"},
        {"Fire plays to its end", [](Animator&) {}, 40, "Idle", "Idle"},
        {"Mode 2 from any state", [](Animator& x) { x.SetInteger("Mode", 2); }, 1, "Reload", "ReloadClip"},
        {"Mode stays 2: no restart", [](Animator&) {}, 10, "Reload", "ReloadClip", 0.15f},
        {"Mode 0, Reload to its end", [](Animator& x) { x.SetInteger("Mode", 0); }, 60, "Idle", "Idle"},
        {"Fire while walking waits",
         [](Animator& x) {
             // Idle is left for Walk, and the trigger stays set because Walk does not take it; the
             // second frame gives it the chance. The next row needs two frames as well: Walk to
             // Idle, then Idle to Fire.
             x.SetFloat("Speed", 1.0f);
             x.SetTrigger("Fire");
         },
         2, "Walk", "Walk"},
        {"back in Idle the trigger fires", [](Animator& x) { x.SetFloat("Speed", 0.0f); }, 2, "Fire", "Fire"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.change);
        row.apply(*a);
        Engine::Steps(row.frames);
        EXPECT_EQ(StateName(*a), row.state);
        EXPECT_EQ(a->GetCurrentClipName(0), row.clip);
        // minTime tells staying apart from re-entering: if Mode 2 restarted Reload in each of the
        // ten frames, its time would not get to 0.15.
        EXPECT_GE(a->GetCurrentAnimatorStateInfo(0).normalizedTime, row.minTime);
    }
    EXPECT_EQ(a->GetLayerIndex("Upper"), 1);
    EXPECT_EQ(StateName(*a, 1), "Aim");
    EXPECT_FLOAT_EQ(a->GetLayerWeight(1), 0.5f);
    // The weight is limited at the upper end, so 2 reads back as 1.
    a->SetLayerWeight(1, 2.0f);
    EXPECT_FLOAT_EQ(a->GetLayerWeight(1), 1.0f);
}

TEST_F(AnimatorInScene, ACrossFadeBlendsIntoTheNextStateOverItsDuration) {
    LoadScene("Gun", SceneWith("anim/gun.controller.json"));
    Animator* a = AnimatorOn("Gunner");
    // The second argument is a fraction of the current state's length, not seconds: 0.5 of one
    // second is 30 frames at 1/60 s, and the 1 + 31 steps below go just past that. While the fade
    // runs, the state being left counts as current and the target as next; they change over when
    // it ends.
    ASSERT_TRUE(a->CrossFade("Reload", 0.5f));
    Engine::Step();
    EXPECT_TRUE(a->IsInTransition(0));
    EXPECT_TRUE(a->GetNextAnimatorStateInfo(0).IsName("Reload"));
    EXPECT_EQ(StateName(*a), "Idle");
    Engine::Steps(31);  // half of Idle's one second
    EXPECT_FALSE(a->IsInTransition(0));
    EXPECT_EQ(StateName(*a), "Reload");
}

TEST_F(AnimatorInScene, NameAndHashAddressTheSameParameter) {
    LoadScene("Gun", SceneWith("anim/gun.controller.json"));
    Animator* a = AnimatorOn("Gunner");
    // Being usable in a static_assert shows that the hash can be computed at compile time and kept
    // as a constant.
    static_assert(Animator::StringToHash("Speed") == AnimatorStringToHash("Speed"));
    const int32_t speed = Animator::StringToHash("Speed");
    // Each type is written through one form of address and read back through the other, so a
    // mismatch between name and hash cannot cancel out.
    EXPECT_TRUE(a->SetFloat(speed, 0.4f));
    EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 0.4f);
    EXPECT_TRUE(a->SetBool("Aiming", true));
    EXPECT_TRUE(a->GetBool(Animator::StringToHash("Aiming")));
    EXPECT_TRUE(a->SetInteger(Animator::StringToHash("Mode"), 3));
    EXPECT_EQ(a->GetInteger("Mode"), 3);
    // Damped: after one damp time the remaining gap is (1 + 2) e^-2 of the start.
    a->SetFloat("Speed", 0.0f);
    // The arguments after the name are target, damp time and elapsed time. The formula holds from
    // a value at rest, hence the plain set to 0 first. With both times at 0.5 the gap is 3 ×
    // 0.1353 = 0.406, so Speed reads about 0.594.
    a->SetFloat("Speed", 1.0f, 0.5f, 0.5f);
    EXPECT_NEAR(a->GetFloat(speed), 1.0f - 3.0f * std::exp(-2.0f), 1e-4f);

    LogCapture logs;
    // Three refused calls give two warnings, as the repeat on Aiming is silent. Aiming is a bool,
    // so the float call fails and the true set earlier survives.
    EXPECT_FALSE(a->SetFloat("Aiming", 1.0f));
    EXPECT_FALSE(a->SetFloat("Aiming", 1.0f));
    EXPECT_FALSE(a->SetBool("Nope", true));
    EXPECT_EQ(logs.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(a->GetBool("Aiming"));
}

TEST_F(AnimatorInScene, ClipsMoveTheChildTransformsByTheirPath) {
    // Capturing starts ahead of the load, so the warning about the unmatched path is counted
    // whenever it is given.
    LogCapture logs;
    // The x curve runs from 0 to 2 in one second, so quarter-second steps give 0.5 and then 1.0.
    // The second track names a path the scene lacks: it must warn once over both steps and leave
    // the Body track working.
    WriteFile("anim/ghost.anim.json", R"({"name": "Ghost", "length": 1, "loop": true,
        "tracks": [{"path": "Body", "position": {"x": [[0, 0], [1, 2]], "y": [[0, 1]], "z": [[0, 0]]}},
                   {"path": "Missing/Bone", "position": {"x": [[0, 5]], "y": [[0, 5]], "z": [[0, 5]]}}]})");
    WriteFile("anim/ghost.controller.json", R"({"name": "G", "layers": [{"name": "Base",
        "states": [{"name": "Walk", "clip": "anim/ghost.anim.json"}]}]})");
    LoadScene("Ghost", SceneWith("anim/ghost.controller.json", false));
    SetFrameTime(0.25);
    // Enabled only after SetFrameTime, so the first advance is a full 0.25 s.
    AnimatorOn("Gunner")->SetEnabled(true);
    Engine::Step();
    EXPECT_NEAR(Body("Gunner")->localPosition().x, 0.5f, 1e-4f);
    EXPECT_NEAR(Body("Gunner")->localPosition().y, 1.0f, 1e-4f);
    Engine::Step();
    EXPECT_NEAR(Body("Gunner")->localPosition().x, 1.0f, 1e-4f);
    // No track names the animator's own object, so it stays at the origin while its child moves.
    EXPECT_EQ(Object("Gunner")->transform()->localPosition(), Vector3::zero());
    EXPECT_EQ(logs.Count(LogLevel::Warning, "Missing/Bone"), 1);
}

TEST_F(AnimatorInScene, EventsReachEveryHandlerOnceInOrderAlsoWhenAFramePassesSeveral) {
    LoadScene("Steps", SceneWith("anim/steps.controller.json", false));
    SetFrameTime(1.0 / 3.0);  // the longest frame the engine runs
    AnimatorOn("Gunner")->SetEnabled(true);
    Engine::Steps(4);  // 0 → 1.33 s: three events in the first frame, one in the third, three in the fourth
    std::string expected;
    // The event is the outer loop: both receivers get step 1 before either gets step 2, as in
    // "a:OnStep(1) b:OnStep(1) a:OnStep(2)". The numbers start over at 1 where the clip wraps.
    for (int n : {1, 2, 3, 4, 1, 2, 3})
        for (const char* who : {"a", "b"})
            expected +=
                (expected.empty() ? "" : " ") + std::string(who) + ":OnStep(" + std::to_string(n) + ")";
    EXPECT_EQ(JoinedCalls(), expected);
}

TEST_F(AnimatorInScene, OneLongStepReportsEveryPassInOrder) {
    LoadScene("Steps", SceneWith("anim/steps.controller.json", false));
    Animator* a = AnimatorOn("Gunner");
    // The component is still disabled, so Advance alone moves the clock. 2.5 s covers two whole
    // passes and half of a third, which gives 4 + 4 + 3 events.
    a->Advance(2.5f);  // a manual clock: the frame never runs
    // One receiver is enough to see the order. "a:OnStep(" is nine characters long, so index 9
    // holds the step number, as long as that number has one digit.
    std::string seen;
    for (const std::string& c : Calls())
        if (c.rfind("a:", 0) == 0) seen += c.substr(9, 1);
    EXPECT_EQ(seen, "12341234123");
}

TEST_F(AnimatorInScene, EventArgumentsReachHandlersAndAMissingHandlerWarnsOnce) {
    LoadScene("Steps", SceneWith("anim/steps.controller.json"));
    Animator* a = AnimatorOn("Gunner");
    LogCapture logs;
    // The second round plays the same clip again to show that the warning for OnMissing is not
    // repeated.
    for (int round = 0; round < 2; ++round) {
        Calls().clear();
        a->SetTrigger("Fire");
        Engine::Steps(40);  // the half-second Fire clip and back to Walk
        // Walk reports OnStep around the Fire clip, so those calls are dropped before comparing.
        std::vector<std::string> fire;
        for (const std::string& c : Calls())
            if (c.find("OnStep") == std::string::npos) fire.push_back(c);
        // Each event goes to a and then to b before the next one follows; they carry a float, a
        // string and nothing in turn. OnMissing leaves no call here, just the warning counted
        // below.
        EXPECT_EQ(fire, (std::vector<std::string>{"a:OnShot(1.50)", "b:OnShot(1.50)", "a:OnNote(bang)",
                                                  "b:OnNote(bang)", "a:OnPing()", "b:OnPing()"}));
    }
    EXPECT_EQ(logs.Count(LogLevel::Warning, "OnMissing"), 1);
}

TEST_F(AnimatorInScene, StateBehavioursHearEnterAndExitAndKeepTheirInstance) {
    LoadScene("Gun", SceneWith("anim/gun.controller.json"));
    Animator* a = AnimatorOn("Gunner");
    // Keeps the calls that begin with enter or exit, in order, and drops the rest, such as
    // animation events.
    auto transitions = [] {
        std::string s;
        for (const std::string& c : Calls())
            if (c.rfind("enter", 0) == 0 || c.rfind("exit", 0) == 0) s += (s.empty() ? "" : ", ") + c;
        return s;
    };
    Engine::Step();
    // The number after # counts the enters one instance has seen. Idle shows #1 here and #2 on its
    // return below, which a fresh instance could not.
    EXPECT_EQ(transitions(), "enter idle #1 layer 0");
    Calls().clear();
    a->SetTrigger("Fire");
    Engine::Steps(40);
    // The content gave the Idle behaviour its label; the Fire one keeps the default. Re-entering Idle
    // reaches the same instance.
    EXPECT_EQ(transitions(), "exit idle, enter ? #1 layer 0, exit ?, enter idle #2 layer 0");
}

TEST_F(AnimatorInScene, EachAnimatorHasItsOwnBehaviourInstances) {
    LoadScene("Two", R"([
        {"name": "A", "components": [{"type": "Animator", "controller": {"asset": "anim/gun.controller.json"}}], "children": [{"name": "Body"}]},
        {"name": "B", "components": [{"type": "Animator", "controller": {"asset": "anim/gun.controller.json"}}], "children": [{"name": "Body"}]}])");
    Engine::Step();
    // An instance shared by the two animators would report #2 for the second enter.
    EXPECT_EQ(JoinedCalls(), "enter idle #1 layer 0 enter idle #1 layer 0");
}

TEST_F(AnimatorInScene, ADisabledAnimatorDoesNotStep) {
    // The clip moves Body at 2 units a second, so two quarter-second steps reach x = 1.0. After
    // re-enabling, one more step gives 0.5 if the state started over, or 1.5 if it went on from
    // 0.5 s.
    struct Row {
        bool keepState;
        float xAfterReenable;  // one more quarter second
    };
    for (const Row row : {Row{false, 0.5f}, Row{true, 1.5f}}) {
        SCOPED_TRACE(row.keepState);
        LoadScene(row.keepState ? "Keep" : "Reset", SceneWith("anim/steps.controller.json", false));
        SetFrameTime(0.25);
        GameObject* go = Object("Gunner");
        Transform* body = Body("Gunner");
        Animator* a = go->GetComponent<Animator>();
        a->keepStateOnDisable = row.keepState;
        a->SetEnabled(true);
        Engine::Steps(2);
        ASSERT_NEAR(body->localPosition().x, 1.0f, 1e-4f);
        a->SetEnabled(false);
        Calls().clear();
        // While disabled, the transform keeps its last animated value instead of going back to
        // where it began, and no handler is called.
        Engine::Steps(4);
        EXPECT_NEAR(body->localPosition().x, 1.0f, 1e-4f);
        EXPECT_EQ(JoinedCalls(), "");
        a->SetEnabled(true);
        Engine::Step();
        EXPECT_NEAR(body->localPosition().x, row.xAfterReenable, 1e-4f);
        // Deactivating the object has to stop the animator just as disabling the component does.
        go->SetActive(false);
        Engine::Step();
        EXPECT_NEAR(body->localPosition().x, row.xAfterReenable, 1e-4f);
        // The next round loads an object of the same name, so this one is removed before the
        // lookups run again.
        Destroy(go);
        Engine::Step();
        SetFrameTime(1.0 / 60.0);
    }
}

TEST_F(AnimatorInScene, SwappingTheControllerKeepsMatchingParametersAndRestartsTheStates) {
    LoadScene("Gun", SceneWith("anim/gun.controller.json"));
    Animator* a = AnimatorOn("Gunner");
    a->SetFloat("Speed", 0.7f);
    a->SetTrigger("Fire");
    Engine::Step();
    std::string error;
    // The cast gives null for a failed load and for an asset of another type alike, so one check
    // covers both.
    auto* other = dynamic_cast<RuntimeAnimatorController*>(
        ContentDatabase::FindAsset("anim/other.controller.json", error));
    ASSERT_NE(other, nullptr) << error;
    // Fetched before the assignment below replaces the field, since the test returns to this
    // controller at the end.
    RuntimeAnimatorController* gun = a->runtimeAnimatorController();

    a->controller = other;  // a plain assignment is picked up too
    // The getters see the new controller before another step runs. Values carry over by name and
    // type, and Speed is a float in both.
    EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 0.7f);
    EXPECT_FALSE(a->GetBool("Fire"));  // a trigger before, a bool now: the default
    EXPECT_EQ(a->layerCount(), 1);
    Engine::Step();
    EXPECT_EQ(StateName(*a), "Pose");
    EXPECT_EQ(a->GetCurrentClipName(0), "PoseClip");
    EXPECT_NEAR(Body("Gunner")->localPosition().y, 3.0f, 1e-4f);

    // Back to the first controller: its behaviours are new instances, entered afresh.
    Calls().clear();
    // Speed would be carried over at 0.7 and could lead out of Idle in the first step, so it is
    // set to 0 before the swap.
    a->SetFloat("Speed", 0.0f);
    a->SetRuntimeAnimatorController(gun);
    Engine::Step();
    EXPECT_EQ(StateName(*a), "Idle");
    EXPECT_EQ(JoinedCalls(), "enter idle #1 layer 0");
}

TEST_F(AnimatorInScene, TheIkHookSeesThisFramesPoseAndItsWritesToUnanimatedBonesStay) {
    LoadScene("Steps", R"([{"name": "Gunner", "components": [
        {"type": "Animator", "enabled": false, "controller": {"asset": "anim/steps.controller.json"}}],
        "children": [{"name": "Body"}, {"name": "Hand"}]}])");
    SetFrameTime(0.25);
    Animator* a = AnimatorOn("Gunner");
    Transform* hand = Object("Gunner")->transform()->Find("Hand");
    std::vector<float> seen;
    // Reads x and then overwrites Body: seeing 1.0 and not 9 in the second step shows that the
    // pose is written before the hook runs. Hand has no track, so nothing resets it and the +1 per
    // call adds up to 2.
    a->onAnimatorIK.Subscribe([&](Animator&) {
        seen.push_back(Body("Gunner")->localPosition().x);
        Body("Gunner")->SetLocalPosition(Vector3{9, 9, 9});
        hand->SetLocalPosition(hand->localPosition() + Vector3{1, 0, 0});
    });
    a->SetEnabled(true);
    Engine::Steps(2);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[0], 0.5f, 1e-4f);
    EXPECT_NEAR(seen[1], 1.0f, 1e-4f);  // the animated bone is written again each step
    EXPECT_NEAR(hand->localPosition().x, 2.0f, 1e-4f);
}

TEST_F(AnimatorInScene, CallsBeforeAnyControllerDoNothing) {
    LoadScene("Empty", R"([{"name": "E", "components": [{"type": "Animator"}]}])");
    Animator* a = AnimatorOn("E");
    // Without a controller, setters and Play return false, and queries answer with an invalid
    // info, an empty name or zero layers. The steps at the end must get through in this condition
    // too.
    EXPECT_FALSE(a->SetFloat("Speed", 1.0f));
    EXPECT_FALSE(a->Play("Idle"));
    EXPECT_FALSE(a->GetCurrentAnimatorStateInfo(0).valid());
    EXPECT_EQ(a->GetCurrentClipName(0), "");
    EXPECT_EQ(a->layerCount(), 0);
    Engine::Steps(2);
}

}  // namespace
}  // namespace engine::test
