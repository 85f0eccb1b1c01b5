#pragma once
// The touch-controls kit's shared state: axes by name ("Horizontal", "Vertical", "Mouse X"...) that its
// joysticks and touch pads publish, and per-key-code states fed both by its on-screen buttons and by the
// keyboard. A key counts as pressed or released in the frame its combined state changes: holding the
// keyboard key while the on-screen button is pressed too makes one press, not two.

#include <string_view>

#include "engine/input/KeyCode.h"

namespace engine {

class TouchControls {
  public:
    // The axis's current value; 0 for an axis nobody has written.
    static float GetAxis(std::string_view name);
    // Widgets write their axes when they change; scripted input writes them at the start of a frame.
    static void SetAxis(std::string_view name, float value);

    // Combined keyboard and on-screen button state, updated at the start of each frame.
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // An on-screen button holds or lets go of a key; the change counts from the start of the next frame.
    static void SetButtonKey(KeyCode key, bool down);
};

namespace detail {
// Called by the input system at the start of a frame: before events (clears the button flags), for each
// button-key event, and once the keyboard state is final.
void BeginTouchKeyFrame();
void ApplyButtonKey(KeyCode key, bool down);
void FinishTouchKeyFrame();
void ResetTouchControls();
}  // namespace detail

}  // namespace engine
