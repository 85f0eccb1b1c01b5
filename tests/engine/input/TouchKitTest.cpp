// On-screen controls feeding actions, the touch-controls kit's joystick, swipe pad and buttons, and SDL
// events arriving as the same input as every other source.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/OnScreenControl.h"
#include "engine/input/touch/TouchButton.h"
#include "engine/input/touch/TouchControls.h"
#include "engine/input/touch/TouchPad.h"
#include "engine/input/touch/VirtualJoystick.h"
#include "engine/log/LogCapture.h"
#include "tests/engine/input/InputFixture.h"

namespace engine::test {

// An on-screen control that writes whatever the test sets, every frame.
class TestStick : public OnScreenControl {
    ENGINE_CLASS(TestStick, OnScreenControl)

  public:
    std::string path = "<OnScreen>/leftStick";
    Vector2 value;
    const std::string& controlPath() const override { return path; }
    void SetControlPath(std::string p) override { path = std::move(p); }

  protected:
    void Update() override { SendValueToControl(value); }
};

ENGINE_REGISTER(TestStick, "TestStick") {}

namespace {

class TouchKitTest : public InputTest {};

TEST_F(TouchKitTest, OnScreenControlWritesReachActionsInTheNextFrame) {
    InputRecorder* recorder = MakeReceiver(
        MakeAsset(
            R"([{"name": "Move", "type": "Value", "valueType": "Vector2", "bindings": ["<OnScreen>/leftStick"]}])"),
        true);
    auto* stick = GameObject::Create("Stick")->AddComponent<TestStick>();
    stick->value = {0.5f, 0};
    Engine::Step();  // frame 1: the stick writes during Update
    EXPECT_EQ(recorder->Joined(), "");
    Engine::Step();  // frame 2: the action reads it
    EXPECT_EQ(recorder->Joined(), "2S(0.50,0.00) 2P(0.50,0.00)");
    stick->gameObject()->SetActive(false);  // a disabled control returns to rest
    Engine::Step();
    EXPECT_EQ(recorder->Joined(), "2S(0.50,0.00) 2P(0.50,0.00) 3C(0.00,0.00)");
}

TEST_F(TouchKitTest, AnOnScreenControlWithABadPathLogsOnce) {
    LogCapture logs;
    auto* stick = GameObject::Create("Stick")->AddComponent<TestStick>();
    stick->path = "<Keyboard>/space";
    Engine::Steps(3);
    EXPECT_EQ(logs.Count(LogLevel::Error), 1);
    EXPECT_TRUE(
        logs.Has(LogLevel::Error, "Stick (TestStick): control path '<Keyboard>/space' is a keyboard"));
}

// Fingers and the mouse on a 200 x 200 joystick at (0, 0) and a swipe pad to its right.
TEST_F(TouchKitTest, JoystickAndSwipePadPublishAxesByName) {
    GameObject* go = GameObject::Create("Kit");
    go->SetActive(false);
    auto* joystick = go->AddComponent<VirtualJoystick>();
    joystick->rect = {0, 0, 200, 200};
    joystick->pressAxes = {"Jump"};
    joystick->pressKeys = {KeyCode::Space};
    auto* pad = go->AddComponent<TouchPad>();
    pad->rect = {400, 0, 400, 400};
    pad->sensitivity = 0.5f;
    go->SetActive(true);

    struct Frame {
        void (*input)();
        float horizontal, vertical, jump, lookX, lookY;
        bool spaceDown;
    };
    const Frame frames[] = {
        // A finger outside the stick does nothing to it.
        {[] {
             InputSystem::InjectTouch(0, TouchPhase::Began, {300, 100});
         },
         0, 0, 0, 0, 0, false},
        {[] {
             InputSystem::InjectTouch(1, TouchPhase::Began, {150, 100});
         },
         0.5f, 0, 1, 0, 0, false},
        // The press key counts from the frame after the press.
        {[] {
             InputSystem::InjectTouch(1, TouchPhase::Moved, {100, 300});
         },
         0, 1, 1, 0, 0, true},
        {[] {
             InputSystem::InjectTouch(2, TouchPhase::Began, {500, 100});
         },
         0, 1, 1, 0, 0, false},
        {[] {
             InputSystem::InjectTouch(2, TouchPhase::Moved, {520, 90});
         },
         0, 1, 1, 10, -5, false},
        // The swipe ends where the finger stops, even outside the pad; the stick returns to rest.
        {[] {
             InputSystem::InjectTouch(2, TouchPhase::Moved, {900, 90});
             InputSystem::InjectTouch(1, TouchPhase::Ended, {100, 300});
         },
         0, 0, 0, 190, 0, false},
        {[] {}, 0, 0, 0, 0, 0, false},
        // The mouse drives the stick like a finger.
        {[] {
             InputSystem::InjectMousePosition({100, 50});
             InputSystem::InjectMouseButton(0, true);
         },
         0, -0.5f, 1, 0, 0, false},
    };
    int n = 0;
    for (const Frame& f : frames) {
        SCOPED_TRACE(++n);
        f.input();
        Engine::Step();
        EXPECT_FLOAT_EQ(TouchControls::GetAxis("Horizontal"), f.horizontal);
        EXPECT_FLOAT_EQ(TouchControls::GetAxis("Vertical"), f.vertical);
        EXPECT_FLOAT_EQ(TouchControls::GetAxis("Jump"), f.jump);
        EXPECT_FLOAT_EQ(TouchControls::GetAxis("Mouse X"), f.lookX);
        EXPECT_FLOAT_EQ(TouchControls::GetAxis("Mouse Y"), f.lookY);
        EXPECT_EQ(TouchControls::GetKeyDown(KeyCode::Space), f.spaceDown);
    }
    EXPECT_TRUE(joystick->isPressed());
    EXPECT_FLOAT_EQ(joystick->vertical(), -0.5f);
}

TEST_F(TouchKitTest, ButtonAndKeyboardShareOneKeyState) {
    auto* button = GameObject::Create("Grab")->AddComponent<TouchButton>();
    button->rect = {0, 0, 100, 100};
    button->keyCode = KeyCode::G;
    button->axis = "Grab";
    struct Frame {
        void (*input)();
        bool held, down, up;
    };
    const Frame frames[] = {
        {[] { InputSystem::InjectKey(KeyCode::G, true); }, true, true, false},
        {[] {
             InputSystem::InjectTouch(0, TouchPhase::Began, {50, 50});
         },
         true, false, false},
        {[] { InputSystem::InjectKey(KeyCode::G, false); }, true, false, false},  // the button still holds it
        {[] {
             InputSystem::InjectTouch(0, TouchPhase::Ended, {50, 50});
         },
         true, false, false},
        {[] {}, false, false, true},  // the button's release counts from the next frame
    };
    int n = 0;
    for (const Frame& f : frames) {
        SCOPED_TRACE(++n);
        f.input();
        Engine::Step();
        EXPECT_EQ(TouchControls::GetKey(KeyCode::G), f.held);
        EXPECT_EQ(TouchControls::GetKeyDown(KeyCode::G), f.down);
        EXPECT_EQ(TouchControls::GetKeyUp(KeyCode::G), f.up);
    }
    EXPECT_EQ(TouchControls::GetAxis("Grab"), 0.0f);
}

TEST_F(TouchKitTest, SdlEventsBecomeTheSameInput) {
    InputSystem::SetScreenSize({800, 600});
    Engine::Step();
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_F;
    InputSystem::FeedSdlEvent(e);
    e.key.repeat = 1;  // auto-repeat is not a new press
    e.key.keysym.scancode = SDL_SCANCODE_W;
    InputSystem::FeedSdlEvent(e);
    e = {};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 100;
    e.motion.y = 50;  // from the top: 550 from the bottom
    e.motion.xrel = 4;
    e.motion.yrel = 2;
    InputSystem::FeedSdlEvent(e);
    e = {};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_RIGHT;
    e.button.x = 100;
    e.button.y = 50;
    InputSystem::FeedSdlEvent(e);
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = SDL_TOUCH_MOUSEID;  // the mouse SDL makes from a finger is ignored
    InputSystem::FeedSdlEvent(e);
    e = {};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 987654321;
    e.tfinger.x = 0.25f;
    e.tfinger.y = 0.25f;
    InputSystem::FeedSdlEvent(e);
    e = {};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseY = 1.5f;
    InputSystem::FeedSdlEvent(e);
    Engine::Step();

    EXPECT_TRUE(Input::GetKeyDown(KeyCode::F));
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    EXPECT_EQ(Input::mousePosition(), (Vector2{100, 550}));
    EXPECT_EQ(Input::mouseDelta(), (Vector2{4, -2}));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mouseScrollDelta().y, 1.5f);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{200, 450}));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
}

}  // namespace
}  // namespace engine::test
