#pragma once
// The keyboard, mouse and touch screen as of this frame. The state changes once per frame, at the start
// of the frame (InputSystem), so every reader in a frame sees the same keys, positions and touches.
// Positions are screen pixels with the origin at the bottom-left, like the cameras' screen points.

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace engine {

class Input {
  public:
    // Held now / went down this frame / went up this frame. A key pressed and released within one frame
    // reports both GetKeyDown and GetKeyUp that frame, and GetKey false.
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Any key or mouse button held / gone down this frame.
    static bool anyKey();
    static bool anyKeyDown();

    static Vector2 mousePosition();
    // Mouse movement this frame, pixels (also while the cursor is locked).
    static Vector2 mouseDelta();
    // Wheel movement this frame; y is positive away from the user.
    static Vector2 mouseScrollDelta();
    // Buttons 0 (left), 1 (right), 2 (middle); the same as GetKey(Mouse0..Mouse2).
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    // Fingers on the screen this frame, in the order they touched. A finger that lifts stays one frame
    // with phase Ended (or Canceled). Mouse input does not make touches.
    static int touchCount();
    // The touch at `index` (0 = the primary touch); a default Touch outside 0..touchCount()-1.
    static Touch GetTouch(int index);

    // The screen size in pixels that positions refer to (the window's drawable size; set by the window
    // module, or by tests and scripts).
    static Vector2 screenSize();
};

}  // namespace engine
