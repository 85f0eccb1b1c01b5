#pragma once
// Feeds the event system from the devices at the start of every frame, after the input module applied
// them: the mouse as pointer -1 (left button), each finger by its id, the wheel as scrolling. The mouse
// is fed only once it has been used (moved or clicked), so code and tests that drive
// EventSystem::Process themselves are not disturbed by a mouse that never moved.

namespace engine {

class UIInputModule {
  public:
    static bool enabled();
    static void SetEnabled(bool enabled);
    // One frame of pointer input; the UI system calls it.
    static void ProcessFrame();
};

}  // namespace engine
