/*
 * Stores axis values by name and merges on-screen button keys with the keyboard into one state per
 * key. SetButtonKey only queues an event, while SetAxis takes effect at once. Within a frame
 * BeginTouchKeyFrame clears the button edges, ApplyButtonKey records new ones, and
 * FinishTouchKeyFrame merges them with Input's keys, so it has to run last.
 */
#include "engine/input/touch/TouchControls.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

namespace engine {

namespace {

constexpr size_t kKeys = static_cast<size_t>(kKeyCodeCount);

struct KitState {
    std::vector<std::pair<std::string, float>> axes;
    std::array<bool, kKeys> buttonHeld{};
    std::array<bool, kKeys> buttonDown{};
    std::array<bool, kKeys> buttonUp{};
    std::array<bool, kKeys> held{};
    std::array<bool, kKeys> down{};
    std::array<bool, kKeys> up{};
};

KitState& Kit() {
    static KitState state;
    return state;
}

bool Valid(KeyCode key) {
    return key != KeyCode::None && static_cast<size_t>(key) < kKeys;
}

}  // namespace

float TouchControls::GetAxis(std::string_view name) {
    for (const auto& [n, v] : Kit().axes)
        if (n == name) return v;
    return 0.0f;
}

void TouchControls::SetAxis(std::string_view name, float value) {
    for (auto& [n, v] : Kit().axes)
        if (n == name) {
            v = value;
            return;
        }
    Kit().axes.emplace_back(std::string(name), value);
}

bool TouchControls::GetKey(KeyCode key) {
    return Valid(key) && Kit().held[static_cast<size_t>(key)];
}
bool TouchControls::GetKeyDown(KeyCode key) {
    return Valid(key) && Kit().down[static_cast<size_t>(key)];
}
bool TouchControls::GetKeyUp(KeyCode key) {
    return Valid(key) && Kit().up[static_cast<size_t>(key)];
}

void TouchControls::SetButtonKey(KeyCode key, bool down) {
    InputSystem::Queue(InputEvent::TouchKeyEvent(key, down));
}

namespace detail {

void BeginTouchKeyFrame() {
    KitState& k = Kit();
    k.buttonDown.fill(false);
    k.buttonUp.fill(false);
}

void ApplyButtonKey(KeyCode key, bool isDown) {
    if (!Valid(key)) return;
    KitState& k = Kit();
    const auto i = static_cast<size_t>(key);
    // Repeating the current state makes no new edge.
    if (k.buttonHeld[i] == isDown) return;
    k.buttonHeld[i] = isDown;
    (isDown ? k.buttonDown : k.buttonUp)[i] = true;
}

void FinishTouchKeyFrame() {
    KitState& k = Kit();
    // Starts at 1 because index 0 is KeyCode::None, which Valid rejects.
    for (size_t i = 1; i < kKeys; ++i) {
        const auto key = static_cast<KeyCode>(i);
        // The merged state of the previous frame, read before held[i] is overwritten below. If the
        // on-screen button is released while the keyboard key stays down, nowHeld is still true
        // and no release is reported.
        const bool wasHeld = k.held[i];
        const bool nowHeld = Input::GetKey(key) || k.buttonHeld[i];
        // A press and release inside one frame (by either source) still shows as both.
        k.down[i] = !wasHeld && (nowHeld || Input::GetKeyDown(key) || k.buttonDown[i]);
        k.up[i] = !nowHeld && (wasHeld || Input::GetKeyUp(key) || k.buttonUp[i]);
        k.held[i] = nowHeld;
    }
}

void ResetTouchControls() {
    Kit() = KitState{};
}

}  // namespace detail

}  // namespace engine
