// The touch bridges: joystick axes, joystick press and swipe pad copied into input controls, and the
// auto-fire aim ray with its press-release pulse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/StaticReset.h"
#include "engine/input/InputSystem.h"
#include "engine/input/detail/ControlTable.h"
#include "engine/input/touch/TouchPad.h"
#include "engine/input/touch/VirtualJoystick.h"
#include "engine/log/LogCapture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/core/combat/DamageHandler.h"
#include "game/core/combat/HealthController.h"
#include "game/player/input/AimRaycast.h"
#include "game/player/input/JoystickAxisControl.h"
#include "game/player/input/JoystickPressControl.h"
#include "game/player/input/TouchPadSwipeControl.h"

using namespace engine;
using MyCustomInput::AimRaycast;

namespace {

// These tests drive the input bridges from the outside: they inject touches or named axes, or
// place colliders before a camera, step the engine, and read the resulting control back by its
// path. The bridge tests configure a TouchRig and compare controls after a single step. The aim
// tests share a fixture that leaves the player inactive, so each test can arrange its targets
// before activating it and counting frames. The control table is common to the helpers and the
// bridges, so a value planted before a step shows whether a bridge wrote over it.
Vector2 ControlValue(const std::string& path) {
    return detail::Controls().Read(detail::Controls().Slot(path));
}
// Used to plant 0.5, a value that is neither a press (1) nor a release (0), so a control left
// alone can be told from one that was written.
void SetControl(const std::string& path, Vector2 value) {
    detail::Controls().Write(detail::Controls().Slot(path), value);
}

// A 200 x 200 stick at the screen's corner whose press holds "Jump", and a swipe pad to its right, with the
// three bridges on the same object.
struct TouchRig {
    VirtualJoystick* joystick;
    TouchPad* pad;
    TouchRig() {
        GameObject* go = GameObject::Create("Touch");
        // The object stays inactive until the rectangles, axis names and control paths are set, so
        // the components first become active with their full configuration.
        go->SetActive(false);
        joystick = go->AddComponent<VirtualJoystick>();
        joystick->rect = {0, 0, 200, 200};
        joystick->pressAxes = {"Jump", "Other"};
        pad = go->AddComponent<TouchPad>();
        pad->rect = {400, 0, 400, 400};
        // Half a unit per pixel: a drag of 20 pixels reads as 10.
        pad->sensitivity = 0.5f;
        go->AddComponent<MyCustomInput::JoystickAxisControl>()->SetControlPath("<OnScreen>/move");
        go->AddComponent<MyCustomInput::JoystickPressControl>()->SetControlPath("<OnScreen>/jump");
        go->AddComponent<MyCustomInput::TouchPadSwipeControl>()->SetControlPath("<OnScreen>/look");
        go->SetActive(true);
    }
};

TEST(TouchBridges, CopyTheWidgetsIntoTheirControlsInTheSameFrame) {
    TouchRig rig;
    // The rows are consecutive frames of one session, not separate cases: a finger put down in one
    // row stays down until a later row ends it.
    struct Frame {
        const char* what;
        // A plain function pointer, so the lambdas cannot capture the rig and act only through
        // injected touches.
        void (*input)();
        Vector2 move;
        float jump;
        Vector2 look;
    };
    const Frame frames[] = {
        {"nothing touched", [] {}, {0, 0}, 0, {0, 0}},
        {"stick taken right of centre",
         [] {
             // The stick's centre is (100, 100) and its half size 100, so x = (150 - 100) / 100 =
             // 0.5. Being touched at all holds the press axis at 1.
             InputSystem::InjectTouch(1, TouchPhase::Began, {150, 100});
         },
         {0.5f, 0},
         1,
         {0, 0}},
        {"stick pushed up while the pad is swiped",
         [] {
             // Now (200 - 100) / 100 = 1 on y and 0 on x. The second finger only lands on the pad
             // in this frame; with no earlier position to move from, it gives no swipe.
             InputSystem::InjectTouch(1, TouchPhase::Moved, {100, 200});
             InputSystem::InjectTouch(2, TouchPhase::Began, {500, 100});
         },
         {0, 1},
         1,
         {0, 0}},
        {"pad dragged 20 right and 10 down",
         [] {
             // From (500, 100) to (520, 90) is (20, -10) pixels, halved by the sensitivity to (10,
             // -5). Finger 1 gets no event and keeps the stick fully up.
             InputSystem::InjectTouch(2, TouchPhase::Moved, {520, 90});
         },
         {0, 1},
         1,
         {10, -5}},
        {"a still finger on the pad swipes nothing; the stick lets go",
         [] {
             // Finger 2 is still down but gets no event, so look must fall back to zero instead of
             // repeating the last swipe.
             InputSystem::InjectTouch(1, TouchPhase::Ended, {100, 200});
         },
         {0, 0},
         0,
         {0, 0}},
    };
    for (const Frame& f : frames) {
        SCOPED_TRACE(f.what);
        f.input();
        // Exactly one step per row: a bridge that copied its widget a frame late would fail here.
        Engine::Step();
        EXPECT_NEAR(ControlValue("<OnScreen>/move").x, f.move.x, 1e-4f);
        EXPECT_NEAR(ControlValue("<OnScreen>/move").y, f.move.y, 1e-4f);
        EXPECT_FLOAT_EQ(ControlValue("<OnScreen>/jump").x, f.jump);
        EXPECT_NEAR(ControlValue("<OnScreen>/look").x, f.look.x, 1e-4f);
        EXPECT_NEAR(ControlValue("<OnScreen>/look").y, f.look.y, 1e-4f);
    }
}

TEST(TouchBridges, ReadTheKitAxesByNameSoScriptedAxesDriveThem) {
    TouchRig rig;
    // No finger is down, so the values can only come from the axis names. They arrive unscaled:
    // the 3 on "Mouse Y" is not halved by the pad's sensitivity.
    InputSystem::InjectAxis("Horizontal", -0.25f);
    InputSystem::InjectAxis("Mouse Y", 3);
    Engine::Step();
    EXPECT_FLOAT_EQ(ControlValue("<OnScreen>/move").x, -0.25f);
    EXPECT_FLOAT_EQ(ControlValue("<OnScreen>/look").y, 3);
}

TEST(TouchBridges, MissingWidgetsOrPressAxisAreReportedOnceAndWriteNothing) {
    GameObject* go = GameObject::Create("Bare");
    go->AddComponent<MyCustomInput::JoystickAxisControl>()->SetControlPath("<OnScreen>/bareMove");
    go->AddComponent<MyCustomInput::TouchPadSwipeControl>()->SetControlPath("<OnScreen>/bareLook");
    GameObject* stick = GameObject::Create("NoPress");
    // This object does have a joystick, but its pressAxes are left unset, so the press bridge
    // fails for a different reason than the two on the bare object.
    stick->AddComponent<VirtualJoystick>();
    stick->AddComponent<MyCustomInput::JoystickPressControl>()->SetControlPath("<OnScreen>/barePress");
    SetControl("<OnScreen>/barePress", {0.5f, 0});
    LogCapture logs;
    Engine::Steps(3);
    // Three faulty bridges over three frames give three errors, one for each; reporting on every
    // frame would give nine.
    EXPECT_EQ(logs.Count(LogLevel::Error), 3);
    EXPECT_TRUE(logs.Has(LogLevel::Error, "Bare (MyCustomInput.JoystickAxisControl): no VirtualJoystick"));
    EXPECT_TRUE(logs.Has(LogLevel::Error, "Bare (MyCustomInput.TouchPadSwipeControl): no TouchPad"));
    EXPECT_TRUE(logs.Has(LogLevel::Error, "press binding names no axis"));
    EXPECT_FLOAT_EQ(ControlValue("<OnScreen>/barePress").x, 0.5f) << "nothing written over it";
}

// A camera at the origin looking down +z, and a 2 m box 10 m ahead carrying a 100 hp pool.
class AimTest : public ::testing::Test {
  public:
    // The table test below also calls this by hand after an engine reset, so it must rebuild each
    // object and pointer a test uses.
    void SetUp() override {
        camera = GameObject::Create("Camera")->AddComponent<Camera>();
        target = MakeTarget("Target", {0, 0, 10});
        GameObject* player = GameObject::Create("Player");
        player->SetActive(false);
        aim = player->AddComponent<AimRaycast>();
        aim->SetControlPath("<OnScreen>/fire");
        aim->OnFindObject.AddListener([this] { ++found; });
    }
    // The box is centred on the position, so the default target spans z = 9 to 11. Collider,
    // health and damage handler are all added because the cases below disable them one at a time.
    static GameObject* MakeTarget(const std::string& name, Vector3 position) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        go->AddComponent<BoxCollider>()->SetSize({2, 2, 2});
        go->AddComponent<HealthController>()->Init(100);
        go->AddComponent<DamageHandler>();
        return go;
    }
    // Steps `frames` frames and returns the fire value after each, as "1 0 1 0".
    std::string Run(int frames) {
        std::string out;
        for (int i = 0; i < frames; ++i) {
            Engine::Step();
            // The value is multiplied by ten and cut to an integer: a press of 1 prints "10" and
            // the planted 0.5 prints "5".
            out += (out.empty() ? "" : " ") + std::to_string(int(ControlValue("<OnScreen>/fire").x * 10));
        }
        return out;
    }

    Camera* camera = nullptr;
    GameObject* target = nullptr;
    AimRaycast* aim = nullptr;
    int found = 0;
};

TEST_F(AimTest, PulsesWhileALivingTargetIsCentred) {
    struct Row {
        const char* what;
        void (*setup)(AimTest&);
        const char* values;  // fire value x 10 after each frame
    };
    const Row rows[] = {
        {"a living target: pressed and released on alternate frames", [](AimTest&) {}, "10 0 10 0"},
        {"a dead target: released on both kinds of frame",
         [](AimTest& t) { t.target->GetComponent<HealthController>()->Kill(); }, "0 0 0 0"},
        {"nothing with a damage handler",
         [](AimTest& t) { DestroyImmediate(t.target->GetComponent<DamageHandler>()); }, "0 0 0 0"},
        {"beyond the ray's reach",
         [](AimTest& t) {
             // The transforms are synced after the move so that the raycast does not meet the box
             // at its old place, which would make the aim fire.
             t.target->transform()->SetPosition({0, 0, 300});
             Physics::SyncTransforms();
         },
         "0 0 0 0"},
        {"a trigger is looked through",
         [](AimTest& t) { t.target->GetComponent<BoxCollider>()->SetIsTrigger(true); }, "0 0 0 0"},
        {"auto-shoot off: the pressing frames leave the earlier value",
         [](AimTest& t) { t.aim->autoShoot = false; }, "5 0 0 0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The framework runs SetUp once per test, not per row, so each row wipes the engine and
        // builds a new scene before its own change is applied.
        ResetEngineForTests();
        SetUp();
        row.setup(*this);
        // The planted 0.5 makes skipped writes visible. With auto-shoot off, frame 1 is a pressing
        // frame and leaves it ("5"), frame 2 releases to 0, and frame 3 leaves that 0.
        SetControl("<OnScreen>/fire", {0.5f, 0});
        aim->gameObject()->SetActive(true);
        EXPECT_EQ(Run(4), row.values);
    }
}

TEST_F(AimTest, RaisesOnFindObjectOnEveryPressingFrameWhileTheWantedObjectIsCentred) {
    // Ten metres above the target, well off the centre ray.
    GameObject* other = MakeTarget("Other", {0, 10, 10});
    aim->SetFindObject(other);
    aim->gameObject()->SetActive(true);
    Run(4);
    EXPECT_EQ(found, 0) << "another object is centred";

    aim->SetFindObject(target);
    Run(6);
    // Pressing frames alternate with releasing ones, so six frames raise the event three times;
    // the two frames below add one more.
    EXPECT_EQ(found, 3);
    target->GetComponent<HealthController>()->Kill();
    Run(2);
    EXPECT_EQ(found, 4) << "found whether alive or not";
}

TEST_F(AimTest, AimsAtHalfThePixelSizeFromTheScreenCornerWhateverTheViewportOffset) {
    // The camera draws into the right half of the screen, so (pixel width / 2, pixel height / 2) is the left
    // edge of its viewport, not its centre.
    camera->rect = {0.5f, 0, 0.5f, 1};
    // With a screen of width W the viewport starts at W/2 and is W/2 wide, so half its pixel width
    // is the screen position W/4. In viewport terms that is (W/4 - W/2) / (W/2) = -0.5, while y
    // stays at the middle.
    const Ray edge = camera->ViewportPointToRay({-0.5f, 0.5f, 0});
    GameObject* aside = MakeTarget("Aside", edge.origin + edge.direction * 10);
    aim->SetFindObject(aside);
    aim->gameObject()->SetActive(true);
    EXPECT_EQ(Run(2), "10 0");
    EXPECT_EQ(found, 1) << "the object off the viewport's centre is the one aimed at";
    // Both targets are killed, so no living one is left wherever the ray points.
    target->GetComponent<HealthController>()->Kill();
    aside->GetComponent<HealthController>()->Kill();
    EXPECT_EQ(Run(2), "0 0");
}

}  // namespace
