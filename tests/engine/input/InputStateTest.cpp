// Keyboard, mouse and touch state as the game reads it each frame, and the scripted input file giving
// exactly the states injection gives.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/StaticReset.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/touch/TouchControls.h"
#include "tests/engine/input/InputFixture.h"

namespace engine::test {
namespace {

// Everything a reader could see this frame, as one comparable line.
std::string Snapshot() {
    // Booleans print as words, so "Wtruetruefalse" means W is held and went down this frame, but
    // did not go up. The expected lines further down depend on this exact layout.
    std::string s = fmt::format(
        "W{}{}{} any{}{} m({},{}) d({},{}) s({},{}) L{}{}{} t{}", Input::GetKey(KeyCode::W),
        Input::GetKeyDown(KeyCode::W), Input::GetKeyUp(KeyCode::W), Input::anyKey(), Input::anyKeyDown(),
        Input::mousePosition().x, Input::mousePosition().y, Input::mouseDelta().x, Input::mouseDelta().y,
        Input::mouseScrollDelta().x, Input::mouseScrollDelta().y, Input::GetMouseButton(0),
        Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0), Input::touchCount());
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch t = Input::GetTouch(i);
        s += fmt::format(" [{} {} ({},{}) d({},{})]", t.fingerId, int(t.phase), t.position.x, t.position.y,
                         t.deltaPosition.x, t.deltaPosition.y);
    }
    // E is read through the touch controls, which join the on-screen button and the keyboard key,
    // while W above is read from the keyboard alone.
    s += fmt::format(" H{} E{}{}{}", TouchControls::GetAxis("Horizontal"), TouchControls::GetKey(KeyCode::E),
                     TouchControls::GetKeyDown(KeyCode::E), TouchControls::GetKeyUp(KeyCode::E));
    return s;
}

// Has to hold the same events in the same order as Inject below; a change to one needs the same
// change in the other.
const char* kScript = R"({"events": [
    {"frame": 1, "type": "keyDown", "key": "W"},
    {"frame": 1, "type": "mouseMove", "position": [100, 50]},
    {"frame": 2, "type": "mouseMove", "position": [110, 45]},
    {"frame": 2, "type": "mouseDelta", "delta": [1, 1]},
    {"frame": 2, "type": "mouseDown", "button": "left"},
    {"frame": 3, "type": "mouseUp", "button": "left"},
    {"frame": 3, "type": "keyUp", "key": "W"},
    {"frame": 3, "type": "scroll", "delta": [0, -2]},
    {"frame": 4, "type": "touchBegan", "finger": 3, "position": [10, 20]},
    {"frame": 4, "type": "axis", "name": "Horizontal", "value": 0.25},
    {"frame": 5, "type": "touchMoved", "finger": 3, "position": [15, 20]},
    {"frame": 5, "type": "touchBegan", "finger": 4, "position": [300, 20]},
    {"frame": 5, "type": "buttonDown", "key": "E"},
    {"frame": 6, "type": "touchEnded", "finger": 3, "position": [15, 22]},
    {"frame": 6, "type": "keyDown", "key": "E"},
    {"frame": 7, "type": "buttonUp", "key": "E"},
    {"frame": 8, "type": "touchBegan", "finger": 5, "position": [1, 1]},
    {"frame": 8, "type": "touchEnded", "finger": 5, "position": [1, 1]},
    {"frame": 9, "type": "keyUp", "key": "E"},
    {"frame": 9, "type": "keyDown", "key": "W"},
    {"frame": 9, "type": "keyUp", "key": "W"}
]})";

void Inject(int frame) {
    switch (frame) {
        case 1:
            InputSystem::InjectKey(KeyCode::W, true);
            InputSystem::InjectMousePosition({100, 50});
            break;
        case 2:
            InputSystem::InjectMousePosition({110, 45});
            // Adds to the movement of the pointer: from (100,50) to (110,45) is (10,-5), and with
            // (1,1) the frame's delta is (11,-4).
            InputSystem::InjectMouseDelta({1, 1});
            InputSystem::InjectMouseButton(0, true);
            break;
        case 3:
            InputSystem::InjectMouseButton(0, false);
            InputSystem::InjectKey(KeyCode::W, false);
            InputSystem::InjectScroll({0, -2});
            break;
        case 4:
            InputSystem::InjectTouch(3, TouchPhase::Began, {10, 20});
            InputSystem::InjectAxis("Horizontal", 0.25f);
            break;
        case 5:
            InputSystem::InjectTouch(3, TouchPhase::Moved, {15, 20});
            // This finger never ends, so it stays in the touch list, unmoved, through the last
            // frame.
            InputSystem::InjectTouch(4, TouchPhase::Began, {300, 20});
            // E is held by two sources in turn. The on-screen button presses it in frame 5, the
            // keyboard joins in frame 6 without a second press, the button lets go in frame 7
            // while the key still holds it, and the release is seen only in frame 9, when the key
            // goes up too.
            InputSystem::InjectButtonKey(KeyCode::E, true);
            break;
        case 6:
            InputSystem::InjectTouch(3, TouchPhase::Ended, {15, 22});
            InputSystem::InjectKey(KeyCode::E, true);
            break;
        case 7:
            InputSystem::InjectButtonKey(KeyCode::E, false);
            break;
        case 8:
            InputSystem::InjectTouch(5, TouchPhase::Began, {1, 1});
            // Both phases arrive in one frame, but a reader sees one phase per touch and frame.
            // Began shows in frame 8, Ended is kept for frame 9, and the touch is gone in frame
            // 10.
            InputSystem::InjectTouch(5, TouchPhase::Ended, {1, 1});
            break;
        case 9:
            InputSystem::InjectKey(KeyCode::E, false);
            InputSystem::InjectKey(KeyCode::W, true);
            // Down and up in the same frame must both be visible, though the key is not held when
            // the frame is read.
            InputSystem::InjectKey(KeyCode::W, false);
            break;
        default:
            break;
    }
}

// One frame more than the last event needs, to show that presses, releases and the ended touch are
// gone a frame later while the axis keeps its 0.25.
constexpr int kFrames = 10;

TEST(InputState, TheScriptedFileGivesTheSameStatesAsInjection) {
    std::vector<std::string> injected;
    for (int f = 1; f <= kFrames; ++f) {
        // Injected before the step, so that the step takes the input in and the snapshot after it
        // reads that same frame.
        Inject(f);
        Engine::Step();
        injected.push_back(Snapshot());
    }
    // Puts the engine back to its starting state, so that the scripted run does not inherit keys,
    // touches or pointer position from the injected one.
    ResetEngineForTests();
    ContentErrors errors;
    ASSERT_TRUE(InputSystem::LoadScriptText(kScript, "demo.input.json", errors));
    std::vector<std::string> scripted;
    for (int f = 1; f <= kFrames; ++f) {
        Engine::Step();
        scripted.push_back(Snapshot());
    }
    EXPECT_TRUE(InputSystem::scriptFinished());
    // Checked against each other first and against fixed lines after that, since two runs that
    // were wrong in the same way would still agree.
    EXPECT_EQ(scripted, injected);

    // And the states are the ones the game expects, frame by frame.
    const std::vector<std::string> expected = {
        "Wtruetruefalse anytruetrue m(100,50) d(100,50) s(0,0) Lfalsefalsefalse t0 H0 Efalsefalsefalse",
        "Wtruefalsefalse anytruetrue m(110,45) d(11,-4) s(0,0) Ltruetruefalse t0 H0 Efalsefalsefalse",
        "Wfalsefalsetrue anyfalsefalse m(110,45) d(0,0) s(0,-2) Lfalsefalsetrue t0 H0 Efalsefalsefalse",
        "Wfalsefalsefalse anyfalsefalse m(110,45) d(0,0) s(0,0) Lfalsefalsefalse t1 [3 0 (10,20) d(0,0)] "
        "H0.25 "
        "Efalsefalsefalse",
        // An on-screen button press counts for the kit, not for the keyboard.
        "Wfalsefalsefalse anyfalsefalse m(110,45) d(0,0) s(0,0) Lfalsefalsefalse t2 [3 1 (15,20) d(5,0)] "
        "[4 0 (300,20) d(0,0)] H0.25 Etruetruefalse",
        // The keyboard E joining the held button makes no second press.
        "Wfalsefalsefalse anytruetrue m(110,45) d(0,0) s(0,0) Lfalsefalsefalse t2 [3 3 (15,22) d(0,2)] "
        "[4 2 (300,20) d(0,0)] H0.25 Etruefalsefalse",
        "Wfalsefalsefalse anytruefalse m(110,45) d(0,0) s(0,0) Lfalsefalsefalse t1 [4 2 (300,20) d(0,0)] "
        "H0.25 "
        "Etruefalsefalse",
        // A touch that begins and ends in one frame shows Began, then Ended the next frame.
        "Wfalsefalsefalse anytruefalse m(110,45) d(0,0) s(0,0) Lfalsefalsefalse t2 [4 2 (300,20) d(0,0)] "
        "[5 0 (1,1) d(0,0)] H0.25 Etruefalsefalse",
        // A key pressed and released within one frame: down and up, not held.
        "Wfalsetruetrue anyfalsetrue m(110,45) d(0,0) s(0,0) Lfalsefalsefalse t2 [4 2 (300,20) d(0,0)] "
        "[5 3 (1,1) d(0,0)] H0.25 Efalsefalsetrue",
        "Wfalsefalsefalse anyfalsefalse m(110,45) d(0,0) s(0,0) Lfalsefalsefalse t1 [4 2 (300,20) d(0,0)] "
        "H0.25 "
        "Efalsefalsefalse",
    };
    EXPECT_EQ(injected, expected);
}

TEST(InputState, ScriptFramesCountFromWhenTheScriptIsLoaded) {
    // Moves the engine to frame 5 before loading. Script frame 2 is then engine frame 7; if
    // scripts used engine frames, frame 2 would already have passed.
    Engine::Steps(5);
    ContentErrors errors;
    ASSERT_TRUE(InputSystem::LoadScriptText(
        R"({"events": [{"frame": 2, "type": "keyDown", "key": "Space"}]})", "late.json", errors));
    Engine::Step();
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    // One event is still waiting after script frame 1, so the script does not count as finished
    // yet.
    EXPECT_FALSE(InputSystem::scriptFinished());
    Engine::Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
}

TEST(InputState, OutOfRangeReadsAreHarmless) {
    Engine::Step();
    EXPECT_FALSE(Input::GetKey(static_cast<KeyCode>(250)));
    EXPECT_FALSE(Input::GetMouseButton(7));
    // No touch exists in this test, so both a negative index and one past the end must give a
    // touch with finger 0 and not fail.
    EXPECT_EQ(Input::GetTouch(-1).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(3).fingerId, 0);
    // An axis that nobody has set reads as zero, so a game may ask for it before its control
    // exists.
    EXPECT_EQ(TouchControls::GetAxis("never written"), 0.0f);
}

}  // namespace
}  // namespace engine::test
