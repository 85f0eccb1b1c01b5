#pragma once
// Finds what the pointer is over and delivers pointer enter, exit, down, up, click and drag to it.
//
// Each frame the UI system hands the pointers' positions and press states to Process (from the mouse and
// touches, or from tests); Raycast answers "what is at this screen point", topmost first, with each hit
// element's layer (in-game ad surfaces take taps only when no "UI" element is hit).

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class GameObject;
class Graphic;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    int sortingOrder = 0;  // of its canvas
    int depth = 0;         // in its canvas
    int layer = 0;         // of its object
};

class EventSystem {
  public:
    // Pixels a press may move before it becomes a drag.
    static constexpr float kDragThreshold = 10;

    static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
    // The same into `out`, reusing its storage.
    static void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& out);
    static bool IsPointerOverGameObject(int pointerId = -1);

    // One pointer's state this frame: where it is and whether it is pressed. A pointer that is no longer
    // reported (a lifted finger) is released by Release.
    static void Process(int pointerId, Vector2 position, bool pressed);
    static void Release(int pointerId);
    // Wheel or two-finger scrolling over what the pointer is on.
    static void Scroll(int pointerId, Vector2 delta);
    // Forgets every pointer (tests, scene changes).
    static void Reset();
};

}  // namespace engine
