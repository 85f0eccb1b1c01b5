/*
 * Polls the input devices once a frame and turns them into EventSystem calls, mouse first and then
 * touches. The state lives in one function-local static, so the switch and the mouse gate are
 * shared by the whole program.
 */
#include "engine/ui/UIInputModule.h"

#include "engine/core/StaticReset.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

struct ModuleState {
    bool enabled = true;
    bool mouseUsed = false;
    Vector2 lastMouse;
};

ModuleState& State() {
    static ModuleState state;
    return state;
}

}  // namespace

bool UIInputModule::enabled() {
    return State().enabled;
}
void UIInputModule::SetEnabled(bool enabled) {
    State().enabled = enabled;
}

void UIInputModule::ProcessFrame() {
    ModuleState& s = State();
    if (!s.enabled) return;
    Vector2 mouse = Input::mousePosition();
    bool pressed = Input::GetMouseButton(0);
    // The gate opens once and stays open, so a mouse that later rests is still fed every frame.
    if (!s.mouseUsed && (pressed || Input::GetMouseButtonUp(0) || !(mouse == s.lastMouse)))
        s.mouseUsed = true;
    s.lastMouse = mouse;
    if (s.mouseUsed) {
        // A click within one frame still presses and releases.
        if (Input::GetMouseButtonDown(0) && !pressed) EventSystem::Process(-1, mouse, true);
        EventSystem::Process(-1, mouse, pressed);
        Vector2 wheel = Input::mouseScrollDelta();
        if (!(wheel == Vector2{0, 0})) EventSystem::Scroll(-1, wheel);
    }
    for (int i = 0, n = Input::touchCount(); i < n; ++i) {
        Touch t = Input::GetTouch(i);
        bool down = t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
        EventSystem::Process(t.fingerId, t.position, down);
        // The pointer is released only after Process has seen the finger go up.
        if (!down) EventSystem::Release(t.fingerId);
    }
}

}  // namespace engine

// Closes the mouse gate again and turns the module back on.
ENGINE_ON_TEST_RESET() {
    engine::State() = {};
}
