#pragma once
// A virtual joystick of the touch-controls kit. A finger (or the mouse) that goes down inside `rect`
// takes the stick; its offset from the centre, in units of `radius` and limited to the unit circle, is
// published as the axes `horizontalAxis` and `verticalAxis`. While the stick is held, the press binding
// holds its axes at 1 and its keys down (TouchControls), so a stick can also be a button.
// Axes are written when they change, so an idle stick leaves other writers' values alone.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "engine/input/touch/TouchPointer.h"
#include "engine/math/Rect.h"

namespace engine {

class VirtualJoystick : public Behaviour {
    ENGINE_CLASS(VirtualJoystick, Behaviour)

  public:
    // Screen pixels from the bottom-left corner; an object with a UI rectangle (RectTransform) tracks
    // that rectangle's screen rect instead, read each frame.
    Rect rect;
    // Pixels from the centre to full deflection; 0 means half the rect's smaller side.
    float radius = 0;
    // Fraction of full deflection read as zero.
    float deadZone = 0;
    // The stick's centre is where the finger went down, not the rect's centre.
    bool centerOnTouch = false;
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    // The press binding: axes held at 1 and keys held down while the stick is touched.
    std::vector<std::string> pressAxes;
    std::vector<KeyCode> pressKeys;
    // Optional knob image that shows the stick: moved by the deflection times the radius, in screen
    // pixels, from where its anchors put it (so anchor it at the stick's centre).
    Ref<Transform> handle;

    Vector2 value() const { return value_; }
    float horizontal() const { return value_.x; }
    float vertical() const { return value_.y; }
    bool isPressed() const { return pointer_.active(); }

  protected:
    void Update() override;
    void OnDisable() override;

  private:
    void SetPressed(bool pressed);
    void Publish(Vector2 value);
    void MoveHandle(Vector2 offset);

    TouchPointer pointer_;
    Vector2 value_;
    Vector2 published_;
    bool pressPublished_ = false;
    Vector2 handleOffset_;
    bool handlePlaced_ = false;
};

}  // namespace engine
