#pragma once
// The keyboard, mouse and touch state that Input reads, and how one frame's events change it.

#include <array>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/Touch.h"

namespace engine::detail {

struct DeviceState {
    std::array<bool, static_cast<size_t>(kKeyCodeCount)> held{};
    std::array<bool, static_cast<size_t>(kKeyCodeCount)> down{};
    std::array<bool, static_cast<size_t>(kKeyCodeCount)> up{};
    int heldCount = 0;
    bool anyDown = false;

    Vector2 mousePosition;
    Vector2 mouseDelta;
    Vector2 scroll;
    Vector2 screenSize{1280, 720};

    std::vector<Touch> touches;
    // Ends of touches that began in the same frame: applied next frame so the Began phase is seen.
    std::vector<InputEvent> deferredTouchEnds;

    // Clears this frame's flags and deltas, drops lifted fingers and applies deferred touch ends.
    void BeginFrame();
    // Applies a device event (keys, mouse, touches, screen size); other kinds are ignored here.
    void Apply(const InputEvent& e);
    void Reset();

  private:
    void SetKey(KeyCode key, bool isDown);
    void ApplyTouch(const InputEvent& e);
};

DeviceState& Devices();

}  // namespace engine::detail
