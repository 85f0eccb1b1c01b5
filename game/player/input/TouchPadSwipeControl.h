#pragma once
// Feeds a touch pad's swipe (this frame's movement, per axis) into an input control, so the character's
// look action sees the pad as if it were a mouse or a stick.

#include <string>

#include "engine/core/Ref.h"
#include "engine/input/OnScreenControl.h"
#include "engine/input/touch/TouchPad.h"
#include "engine/math/Vector2.h"

namespace MyCustomInput {

class TouchPadSwipeControl : public engine::OnScreenControl {
    ENGINE_CLASS(TouchPadSwipeControl, engine::OnScreenControl)

  public:
    const std::string& controlPath() const override { return _controlPath; }
    void SetControlPath(std::string path) override { _controlPath = std::move(path); }

    // The value written last.
    engine::Vector2 input() const { return _input; }

  protected:
    void Update() override;

  private:
    std::string _controlPath;
    engine::Ref<engine::TouchPad> _touchPad;
    engine::Vector2 _input;
    bool _reportedMissing = false;
};

}  // namespace MyCustomInput
