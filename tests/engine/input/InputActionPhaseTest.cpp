// Input actions: which phases reach the handlers on which frame, for each kind of binding and interaction.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/input/InputSystem.h"
#include "tests/engine/input/InputFixture.h"

namespace engine::test {
namespace {

using E = InputEvent;

E Down(KeyCode k) {
    return E::KeyEvent(k, true);
}
E Up(KeyCode k) {
    return E::KeyEvent(k, false);
}

struct PhaseCase {
    const char* name;
    const char* action;  // one action's JSON
    // Keyed by frame number, counted from 1. Equal keys keep the order they are listed in, so a
    // tap within frame 2 queues its press before its release.
    std::multimap<int, InputEvent> input;
    int frames;
    // Phases in delivery order: S started, P performed, C canceled, each after its frame number.
    // The whole string is compared, so an extra phase fails the row as surely as a missing one.
    const char* expected;
    // Adds the value read at each phase; an Axis value shows up in x, with y at 0.
    bool withValues = false;
};

class ActionPhases : public InputTest {};

// Without an interaction, a press starts and performs in one frame and cancels on release. A hold
// of duration 0.1 with the key down in frame 1 performs in frame 7, six steps later; a release in
// frame 6 comes one step too soon and only cancels. These numbers depend on the length of a test
// step. A press set to releaseOnly performs with the release and sends no cancel.
TEST_F(ActionPhases, BindingInteractionAndInputGiveThesePhasesPerFrame) {
    const char* button = R"({"name": "A", "type": "Button", "bindings": ["<Keyboard>/space"]})";
    // Without an interaction, a Value action performs on changes and cancels at zero. W and D
    // together come out at unit length, (0.71,0.71), not (1,1). Mouse deltas queued for one frame
    // add up: (2,0) and (1,0) give (3,0). The pass-through action has only performed phases, skips
    // the repeated (3,1) in frame 2 and reports the drop to zero in frame 3. Of two sticks the
    // longer vector wins: (0,-0.5) beats (0.2,0), which returns once the gamepad is back at zero.
    const PhaseCase cases[] = {
        {"button press and release",
         button,
         {{2, Down(KeyCode::Space)}, {5, Up(KeyCode::Space)}},
         6,
         "2S 2P 5C"},
        {"button tapped within one frame",
         button,
         {{2, Down(KeyCode::Space)}, {2, Up(KeyCode::Space)}},
         3,
         "2S 2P 2C"},
        {"mouse button",
         R"({"name": "A", "bindings": ["<Mouse>/leftButton"]})",
         {{1, E::KeyEvent(KeyCode::Mouse0, true)}, {2, E::KeyEvent(KeyCode::Mouse0, false)}},
         3,
         "1S 1P 2C"},
        {"either of two bindings; the other's release does not cancel",
         R"({"name": "A", "bindings": ["<Keyboard>/space", "<Mouse>/leftButton"]})",
         {{1, Down(KeyCode::Space)},
          {2, E::KeyEvent(KeyCode::Mouse0, true)},
          {3, Up(KeyCode::Space)},
          {4, E::KeyEvent(KeyCode::Mouse0, false)}},
         5,
         "1S 1P 4C"},
        {"hold performed once held long enough",
         R"({"name": "A", "interaction": {"type": "hold", "duration": 0.1}, "bindings": ["<Keyboard>/e"]})",
         {{1, Down(KeyCode::E)}, {10, Up(KeyCode::E)}},
         11,
         "1S 7P 10C"},
        {"hold released early is canceled without performing",
         R"({"name": "A", "interaction": {"type": "hold", "duration": 0.1}, "bindings": ["<Keyboard>/e"]})",
         {{1, Down(KeyCode::E)}, {6, Up(KeyCode::E)}},
         8,
         "1S 6C"},
        {"press on release only",
         R"({"name": "A", "interaction": {"type": "press", "behavior": "releaseOnly"}, "bindings": ["<Keyboard>/e"]})",
         {{1, Down(KeyCode::E)}, {4, Up(KeyCode::E)}},
         5,
         "1S 4P"},
        {"press point on an analogue control",
         R"({"name": "A", "type": "Value", "valueType": "Axis", "interaction": {"type": "press", "pressPoint": 0.6},
             "bindings": ["<OnScreen>/trigger"]})",
         {{1, E::ControlEvent("<OnScreen>/trigger", {0.5f, 0})},
          {2, E::ControlEvent("<OnScreen>/trigger", {0.7f, 0})},
          {3, E::ControlEvent("<OnScreen>/trigger", {0.9f, 0})},
          {4, E::ControlEvent("<OnScreen>/trigger", {0.2f, 0})}},
         5,
         "2S(0.70,0.00) 2P(0.70,0.00) 4C(0.20,0.00)",
         true},
        {"WASD composite: performed on each change, canceled at rest",
         R"({"name": "Move", "type": "Value", "valueType": "Vector2", "bindings": [{"composite": "2DVector",
             "up": "<Keyboard>/w", "down": "<Keyboard>/s", "left": "<Keyboard>/a", "right": "<Keyboard>/d"}]})",
         {{1, Down(KeyCode::W)}, {2, Down(KeyCode::D)}, {3, Up(KeyCode::W)}, {5, Up(KeyCode::D)}},
         6,
         "1S(0.00,1.00) 1P(0.00,1.00) 2P(0.71,0.71) 3P(1.00,0.00) 5C(0.00,0.00)",
         true},
        {"opposite composite keys cancel out",
         R"({"name": "Move", "type": "Value", "valueType": "Vector2", "bindings": [{"composite": "2DVector",
             "left": "<Keyboard>/a", "right": "<Keyboard>/d"}]})",
         {{1, Down(KeyCode::A)}, {2, Down(KeyCode::D)}},
         3,
         "1S(-1.00,0.00) 1P(-1.00,0.00) 2C(0.00,0.00)",
         true},
        {"1DAxis composite",
         R"({"name": "Lean", "type": "Value", "valueType": "Axis", "bindings": [{"composite": "1DAxis",
             "negative": "<Keyboard>/q", "positive": "<Keyboard>/e"}]})",
         {{1, Down(KeyCode::Q)}, {3, Up(KeyCode::Q)}},
         4,
         "1S(-1.00,0.00) 1P(-1.00,0.00) 3C(0.00,0.00)",
         true},
        {"mouse delta: a frame without movement cancels",
         R"({"name": "Look", "type": "Value", "valueType": "Vector2", "bindings": ["<Mouse>/delta"]})",
         {{1, E::MouseDelta({3, 1})}, {2, E::MouseDelta({2, 0})}, {2, E::MouseDelta({1, 0})}},
         4,
         "1S(3.00,1.00) 1P(3.00,1.00) 2P(3.00,0.00) 3C(0.00,0.00)",
         true},
        {"pass-through reports every change, zero included",
         R"({"name": "Look", "type": "PassThrough", "valueType": "Vector2", "bindings": ["<Mouse>/delta"]})",
         {{1, E::MouseDelta({3, 1})}, {2, E::MouseDelta({3, 1})}, {4, E::MouseDelta({1, 0})}},
         5,
         "1P(3.00,1.00) 3P(0.00,0.00) 4P(1.00,0.00) 5P(0.00,0.00)",
         true},
        {"scroll y as an axis",
         R"({"name": "Next", "type": "Value", "valueType": "Axis", "bindings": ["<Mouse>/scroll/y"]})",
         {{2, E::ScrollEvent({0, -1})}},
         3,
         "2S(-1.00,0.00) 2P(-1.00,0.00) 3C(0.00,0.00)",
         true},
        {"the stronger of two bindings drives a value",
         R"({"name": "Move", "type": "Value", "valueType": "Vector2",
             "bindings": ["<OnScreen>/leftStick", "<Gamepad>/leftStick"]})",
         {{1, E::ControlEvent("<OnScreen>/leftStick", {0.2f, 0})},
          {2, E::ControlEvent("<Gamepad>/leftStick", {0, -0.5f})},
          {3, E::ControlEvent("<Gamepad>/leftStick", {0, 0})}},
         4,
         "1S(0.20,0.00) 1P(0.20,0.00) 2P(0.00,-0.50) 3P(0.20,0.00)",
         true},
    };
    for (const PhaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Run continues from the engine's frame number, so each row needs the counter back at 0.
        // Without the reset the second row would begin at frame 7, past its last frame 3, and step
        // nothing.
        ResetEngineForTests();
        // The fixture owns the assets and receivers are given bare pointers to them, so they are
        // released after the reset, not before it.
        assets_.clear();
        InputActionAsset* asset = MakeAsset(std::string("[") + c.action + "]");
        // A failed ASSERT leaves the whole test, so the rows after a broken one do not run.
        ASSERT_NE(asset, nullptr);
        InputRecorder* recorder = MakeReceiver(asset, c.withValues);
        Run(c.frames, c.input);
        EXPECT_EQ(recorder->Joined(), c.expected);
    }
}

TEST_F(ActionPhases, AButtonHeldWhenTheReceiverIsEnabledWaitsForTheNextPress) {
    InputActionAsset* asset = MakeAsset(R"([{"name": "Fire", "bindings": ["<Keyboard>/space"]},
        {"name": "Move", "type": "Value", "valueType": "Vector2", "bindings": [{"composite": "2DVector", "up": "<Keyboard>/w"}]}])");
    // Both keys go down before a receiver exists, and the step turns them into held keys, not
    // fresh presses, by the time one is enabled.
    InputSystem::InjectKey(KeyCode::Space, true);
    InputSystem::InjectKey(KeyCode::W, true);
    Engine::Step();
    InputRecorder* recorder = MakeReceiver(asset);
    // The held movement key starts the value action; the held fire key does not fire.
    Run(3, {{2, Up(KeyCode::Space)}, {3, Down(KeyCode::Space)}});
    // The log does not name actions, so the frames tell them apart: the pair in frame 2 is Move,
    // held by W, and the pair in frame 3 is Fire on its new press. Had the held space counted,
    // frame 2 would show a second pair.
    EXPECT_EQ(recorder->Joined(), "2S 2P 3S 3P");
}

TEST_F(ActionPhases, ContextCarriesTheActionAndValueTypeAndPollingAgrees) {
    InputActionAsset* asset = MakeAsset(R"([{"name": "Scroll", "type": "Value", "valueType": "Vector2",
        "bindings": ["<Mouse>/scroll"]}])");
    GameObject* go = GameObject::Create("P");
    // Kept inactive during setup, so that the receiver is enabled with its asset already in place.
    go->SetActive(false);
    auto* receiver = go->AddComponent<InputActionsReceiver>();
    receiver->actions = asset;
    go->SetActive(true);
    std::vector<std::string> seen;
    receiver->onActionTriggered.Subscribe([&](const InputActionContext* c) {
        seen.push_back(c->mapName() + "/" + c->name() +
                       (c->valueType() == InputValueType::Vector2 ? " v2 " : " ? ") +
                       std::to_string(c->ReadValue<float>()));
    });
    InputSystem::InjectScroll({0, 2});
    Engine::Step();
    // One scroll delivers started and performed in the same step, hence two equal entries. Read as
    // a float, (0,2) gives 2, so the result is not simply x.
    EXPECT_EQ(seen, (std::vector<std::string>{"Player/Scroll v2 2.000000", "Player/Scroll v2 2.000000"}));
    InputAction* action = receiver->FindAction("Player/Scroll");
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->ReadValue<Vector2>().y, 2.0f);
    EXPECT_TRUE(action->WasPerformedThisFrame());
    // A bare action name finds the same action as the qualified one, but a wrong map name gives
    // null.
    EXPECT_EQ(receiver->FindAction("Scroll"), action);
    EXPECT_EQ(receiver->FindAction("Other/Scroll"), nullptr);
}

TEST_F(ActionPhases, OnlyTheDefaultMapIsEnabledUntilTheMapIsSwitched) {
    ContentErrors errors;
    // MakeAsset is no use here, as it wraps its actions in a single map. Both maps bind space, so
    // the logged name shows which of them was enabled.
    auto asset = InputActionAsset::FromText(R"({"maps": [
        {"name": "Player", "actions": [{"name": "Jump", "bindings": ["<Keyboard>/space"]}]},
        {"name": "Car", "actions": [{"name": "Horn", "bindings": ["<Keyboard>/space"]}]}]})",
                                            "maps.inputactions.json", errors);
    ASSERT_TRUE(asset) << (errors.empty() ? "" : errors[0].ToString());
    GameObject* go = GameObject::Create("P");
    go->SetActive(false);
    auto* receiver = go->AddComponent<InputActionsReceiver>();
    receiver->actions = asset.get();
    receiver->defaultMap = "Car";
    go->SetActive(true);
    std::vector<std::string> seen;
    receiver->onActionTriggered.Subscribe([&](const InputActionContext* c) {
        if (c->started()) seen.push_back(c->name());
    });
    Run(3, {{1, Down(KeyCode::Space)}, {2, Up(KeyCode::Space)}, {3, Down(KeyCode::Space)}});
    // Space has been down since frame 3 when the map changes. Jump must not start from that held
    // key, or the list would end in two Jumps.
    ASSERT_TRUE(receiver->SwitchCurrentActionMap("Player"));
    // Run takes the last frame, not a count: after frame 3 this steps frames 4 and 5 only.
    Run(5, {{4, Up(KeyCode::Space)}, {5, Down(KeyCode::Space)}});
    EXPECT_EQ(seen, (std::vector<std::string>{"Horn", "Horn", "Jump"}));
    EXPECT_FALSE(receiver->SwitchCurrentActionMap("Boat"));
}

}  // namespace
}  // namespace engine::test
