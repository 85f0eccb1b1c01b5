#pragma once
// The finger (or the mouse's left button) that holds a touch widget: captured when it goes down inside
// the widget's screen rect, then followed wherever it moves until it lifts. Fingers are tried first;
// the mouse stands in for a finger on the desktop.

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class TouchPointer {
  public:
    enum class State { Idle, Pressed, Held, Released };

    // Call once per frame: Pressed on the frame a pointer is captured inside `rect`, Held while it stays
    // down (anywhere), Released on the frame it lifts, Idle otherwise.
    State Track(const Rect& rect);
    // Lets go of the pointer without waiting for it to lift.
    void Release() { id_ = kNone; }

    bool active() const { return id_ != kNone; }
    Vector2 position() const { return position_; }
    Vector2 start() const { return start_; }
    // Movement since the previous frame's Track.
    Vector2 delta() const { return delta_; }

  private:
    static constexpr int kNone = -2;
    static constexpr int kMouse = -1;

    int id_ = kNone;
    Vector2 position_;
    Vector2 start_;
    Vector2 delta_;
};

}  // namespace engine
