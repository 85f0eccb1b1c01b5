#pragma once
// A swipe pad of the touch-controls kit: a finger (or the mouse) that goes down inside `rect` drags
// across it, and each frame's movement, times `sensitivity`, is published as the axes `horizontalAxis`
// and `verticalAxis` (zero on frames without movement). The finger may leave the rect while it drags.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/input/touch/TouchPointer.h"
#include "engine/math/Rect.h"

namespace engine {

class TouchPad : public Behaviour {
    ENGINE_CLASS(TouchPad, Behaviour)

  public:
    // Screen pixels from the bottom-left corner; an object with a UI rectangle (RectTransform) tracks
    // that rectangle's screen rect instead, read each frame.
    Rect rect;
    // Axis units per pixel of movement.
    float sensitivity = 0.1f;
    std::string horizontalAxis = "Mouse X";
    std::string verticalAxis = "Mouse Y";

    // This frame's swipe, in axis units.
    Vector2 value() const { return value_; }
    float horizontal() const { return value_.x; }
    float vertical() const { return value_.y; }
    bool isPressed() const { return pointer_.active(); }

  protected:
    void Update() override;
    void OnDisable() override;

  private:
    void Publish(Vector2 value);

    TouchPointer pointer_;
    Vector2 value_;
    Vector2 published_;
};

}  // namespace engine
