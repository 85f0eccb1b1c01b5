#pragma once
// An on-screen button of the touch-controls kit: while a finger (or the mouse) that went down inside
// `rect` stays down, the button holds its key code down in TouchControls (so it counts like the keyboard
// key) and, when `axis` is named, holds that axis at 1.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/input/KeyCode.h"
#include "engine/input/touch/TouchPointer.h"
#include "engine/math/Rect.h"

namespace engine {

class TouchButton : public Behaviour {
    ENGINE_CLASS(TouchButton, Behaviour)

  public:
    // Screen pixels from the bottom-left corner; an object with a UI rectangle (RectTransform) tracks
    // that rectangle's screen rect instead, read each frame.
    Rect rect;
    KeyCode keyCode = KeyCode::None;
    std::string axis;

    bool isPressed() const { return pressed_; }

  protected:
    void Update() override;
    void OnDisable() override;

  private:
    void SetPressed(bool pressed);

    TouchPointer pointer_;
    bool pressed_ = false;
};

}  // namespace engine
