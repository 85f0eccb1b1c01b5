/*
 * Gives animation tests a content folder of their own and a shared log of what the animation layer
 * called. SetUp writes the JSON clips and controllers below to a temporary directory and loads
 * them into ContentDatabase; a test then passes its objects to LoadScene as text and reaches them
 * by name through Object, AnimatorOn and Body. While the engine steps, EventReceiver and
 * StateRecorder append lines to the list behind Calls, which a test reads directly or as one
 * string from JoinedCalls. That list and the fixed frame time are process-wide, so the reset hook
 * empties the first and TearDown restores the second.
 */
#include "tests/engine/anim/AnimatorSceneFixture.h"

#include <unistd.h>

#include <fstream>

#include "engine/content/ContentDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine::test {

// Built on first use and returned by reference, so recorders, tests and the reset hook all work on
// the same list and may append to it or clear it.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

std::string JoinedCalls() {
    std::string s;
    // The space goes in front of an entry once s holds text, so "a" and "b" give "a b" with
    // nothing trailing, and an empty log gives an empty string.
    for (const std::string& c : Calls())
        s += (s.empty() ? "" : " ") + c;
    return s;
}

void EventReceiver::OnStep(int n) {
    Calls().push_back(label + ":OnStep(" + std::to_string(n) + ")");
}
void EventReceiver::OnShot(float f) {
    // Cuts the text to four characters without rounding: 1.5 prints as "1.500000" and is logged as
    // "1.50", while 12.345 would become "12.3".
    Calls().push_back(label + ":OnShot(" + std::to_string(f).substr(0, 4) + ")");
}
void EventReceiver::OnNote(std::string s) {
    Calls().push_back(label + ":OnNote(" + s + ")");
}
void EventReceiver::OnPing() {
    Calls().push_back(label + ":OnPing()");
}

// The event functions in the clip text are matched to these strings, so renaming one here means
// renaming it in the JSON too. OnMissing, which the Fire clip also raises, has no entry.
ENGINE_REGISTER(EventReceiver, "Test.EventReceiver") {
    r.Field("label", &EventReceiver::label);
    r.Handler("OnStep", &EventReceiver::OnStep);
    r.Handler("OnShot", &EventReceiver::OnShot);
    r.Handler("OnNote", &EventReceiver::OnNote);
    r.Handler("OnPing", &EventReceiver::OnPing);
}

void StateRecorder::OnStateEnter(Animator&, const AnimatorStateInfo&, int layer) {
    // Counted before logging, so the first entry reads #1, as in "enter idle #1 layer 0".
    ++entries;
    Calls().push_back("enter " + label + " #" + std::to_string(entries) + " layer " + std::to_string(layer));
}
// Counted rather than logged: a line for each update would bury the enter and exit lines whose
// order tests compare.
void StateRecorder::OnStateUpdate(Animator&, const AnimatorStateInfo&, int) {
    ++updates;
}
void StateRecorder::OnStateExit(Animator&, const AnimatorStateInfo&, int) {
    Calls().push_back("exit " + label);
}

// Controllers name this type by its string and may set label beside it, as the Gun controller does
// for Idle; its Fire state gives none, so that recorder logs as "?".
ENGINE_REGISTER(StateRecorder, "Test.StateRecorder") {
    r.Field("label", &StateRecorder::label);
}

// The list is static and outlives a test, so without this the next one would start with the
// previous one's lines.
ENGINE_ON_TEST_RESET() {
    Calls().clear();
}

namespace {

// Body x goes 0 → 2 over the one-second loop; events at 0.1, 0.2, 0.3 and 0.9 pass 1, 2, 3, 4.
constexpr const char* kWalkClip = R"({"name": "Walk", "length": 1, "loop": true,
    "tracks": [{"path": "Body", "position": {"x": [[0, 0], [1, 2]], "y": [[0, 0]], "z": [[0, 0]]}}],
    "events": [{"time": 0.1, "function": "OnStep", "int": 1}, {"time": 0.2, "function": "OnStep", "int": 2},
               {"time": 0.3, "function": "OnStep", "int": 3}, {"time": 0.9, "function": "OnStep", "int": 4}]})";

// Writes Body at the origin for its whole length instead of leaving it alone, so a move from Walk
// to Idle shows up as x going back to 0.
constexpr const char* kIdleClip = R"({"name": "Idle", "length": 1, "loop": true,
    "tracks": [{"path": "Body", "position": {"x": [[0, 0]], "y": [[0, 0]], "z": [[0, 0]]}}]})";

// Covers a float argument, a string argument, no argument, and a function that EventReceiver does
// not register. It does not ask to loop, and the controllers leave the Fire state at exit time 1,
// the clip's end.
constexpr const char* kFireClip = R"({"name": "Fire", "length": 0.5,
    "tracks": [{"path": "Body", "euler": {"x": [[0, 0]], "y": [[0, 0], [0.5, 90]], "z": [[0, 0]]}}],
    "events": [{"time": 0.1, "function": "OnShot", "float": 1.5}, {"time": 0.2, "function": "OnNote", "string": "bang"},
               {"time": 0.3, "function": "OnPing"}, {"time": 0.4, "function": "OnMissing"}]})";

// Idle ↔ Walk on Speed, Idle → Fire on the trigger and back at its end, any state → Reload while Mode is 2.
constexpr const char* kGunController = R"({"name": "Gun",
    "parameters": [{"name": "Speed", "type": "float"}, {"name": "Aiming", "type": "bool"},
                   {"name": "Fire", "type": "trigger"}, {"name": "Mode", "type": "int"}],
    "layers": [
      {"name": "Base", "defaultState": "Idle", "states": [
        {"name": "Idle", "clip": "anim/idle.anim.json",
         "behaviours": [{"type": "Test.StateRecorder", "label": "idle"}],
         "transitions": [{"to": "Walk", "duration": 0, "conditions": [{"parameter": "Speed", "mode": "greater", "threshold": 0.1}]},
                         {"to": "Fire", "duration": 0, "conditions": [{"parameter": "Fire", "mode": "if"}]}]},
        {"name": "Walk", "clip": "anim/walk.anim.json",
         "transitions": [{"to": "Idle", "duration": 0, "conditions": [{"parameter": "Speed", "mode": "less", "threshold": 0.1}]}]},
        {"name": "Fire", "clip": "anim/fire.anim.json", "behaviours": ["Test.StateRecorder"],
         "transitions": [{"to": "Idle", "duration": 0, "hasExitTime": true, "exitTime": 1}]},
        {"name": "Reload", "clip": {"name": "ReloadClip", "length": 1},
         "transitions": [{"to": "Idle", "duration": 0, "hasExitTime": true, "exitTime": 1,
                          "conditions": [{"parameter": "Mode", "mode": "notEquals", "threshold": 2}]}]}],
       "anyState": [{"to": "Reload", "duration": 0, "canTransitionToSelf": false,
                     "conditions": [{"parameter": "Mode", "mode": "equals", "threshold": 2}]}]},
      {"name": "Upper", "weight": 0.5, "states": [{"name": "Aim"}]}]})";

// Walk first, Fire on the trigger.
constexpr const char* kStepsController = R"({"name": "Steps",
    "parameters": [{"name": "Fire", "type": "trigger"}],
    "layers": [{"name": "Base", "states": [
        {"name": "Walk", "clip": "anim/walk.anim.json",
         "transitions": [{"to": "Fire", "duration": 0, "conditions": [{"parameter": "Fire", "mode": "if"}]}]},
        {"name": "Fire", "clip": "anim/fire.anim.json",
         "transitions": [{"to": "Walk", "duration": 0, "hasExitTime": true, "exitTime": 1}]}]}]})";

// Speed kept across a swap (same name and type), Fire not (a bool here); Body held at y = 3.
constexpr const char* kOtherController = R"({"name": "Other",
    "parameters": [{"name": "Speed", "type": "float"}, {"name": "Fire", "type": "bool"}],
    "layers": [{"name": "Base", "states": [
        {"name": "Pose", "clip": {"name": "PoseClip", "length": 1,
          "tracks": [{"path": "Body", "position": {"x": [[0, 0]], "y": [[0, 3]], "z": [[0, 0]]}}]}}]}]})";

}  // namespace

void AnimatorSceneTest::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Process id, suite and test name together keep test processes running side by side out of
    // each other's folders.
    root_ = std::filesystem::temp_directory_path() /
            ("anim-content-" + std::to_string(getpid()) + "-" + info->test_suite_name() + "-" + info->name());
    // Process ids get reused, so a folder left by a run that died before TearDown could still be
    // here, and its files would be loaded along with the new ones.
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    // These paths are the ones the controllers use in their "clip" entries, relative to root_, so
    // both must change together. All the files have to be on disk before LoadDirectory reads the
    // folder.
    WriteFile("anim/walk.anim.json", kWalkClip);
    WriteFile("anim/idle.anim.json", kIdleClip);
    WriteFile("anim/fire.anim.json", kFireClip);
    WriteFile("anim/gun.controller.json", kGunController);
    WriteFile("anim/steps.controller.json", kStepsController);
    WriteFile("anim/other.controller.json", kOtherController);
    ContentErrors errors;
    ASSERT_TRUE(ContentDatabase::LoadDirectory(root_.string(), errors));
    // Sixty steps then make one second of real time, the length of one Walk loop.
    SetFrameTime(1.0 / 60.0);
}

void AnimatorSceneTest::TearDown() {
    // The frame time outlives the engine reset: put the default back for the next test.
    SetFrameTime(1.0 / 60.0);
    // With an error code remove_all reports a failure instead of throwing, so a folder that cannot
    // be deleted does not fail the test.
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
}

// Replaces a file that already exists. It only touches the disk: a file written after SetUp still
// has to be loaded by the test itself.
void AnimatorSceneTest::WriteFile(const std::string& path, const std::string& text) const {
    const std::filesystem::path full = root_ / path;
    std::filesystem::create_directories(full.parent_path());
    // The temporary stream closes at the end of this statement, so the text is flushed by the time
    // the caller goes on. Binary mode keeps line ends as given.
    std::ofstream(full, std::ios::binary) << text;
}

void AnimatorSceneTest::LoadScene(const std::string& name, const std::string& objectsJson) {
    ContentErrors errors;
    // The scene goes to the database as text, without a file under root_. Both arguments are
    // pasted in unescaped, so objectsJson must be a complete JSON array and name must be free of
    // quotes.
    ContentDatabase::AddFile("scenes/" + name + ".scene.json",
                             R"({"name": ")" + name + R"(", "objects": )" + objectsJson + "}", errors);
    for (const ContentError& e : errors)
        ADD_FAILURE() << e.ToString();
    auto op = SceneManager::LoadSceneAsync(name, LoadSceneMode::Additive);
    // Loading advances with the engine's frames and gets at most three. These steps also move the
    // clock and whatever is already loaded, which matters to a test that counts frames or events.
    for (int i = 0; i < 3 && !op->isDone(); ++i)
        Engine::Step();
    // A failed ASSERT returns from this function only; the calling test carries on.
    ASSERT_TRUE(op->isDone());
}

GameObject* AnimatorSceneTest::Object(const std::string& name) {
    return GameObject::Find(name);
}

// An unknown object name comes back as null, so a test can assert on the result.
Animator* AnimatorSceneTest::AnimatorOn(const std::string& objectName) {
    GameObject* go = Object(objectName);
    return go ? go->GetComponent<Animator>() : nullptr;
}

// Finds the child that the clips' "Body" tracks move, or null when the object itself is not found.
Transform* AnimatorSceneTest::Body(const std::string& objectName) {
    GameObject* go = Object(objectName);
    return go ? go->transform()->Find("Body") : nullptr;
}

void AnimatorSceneTest::SetFrameTime(double seconds) {
    Time::SetFixedRealDelta(seconds);
}

}  // namespace engine::test
