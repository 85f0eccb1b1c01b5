#pragma once
// Feeds a touch joystick's two axes into an input control, so the character's move (or look) action sees
// the stick as if it were a gamepad stick.

#include <string>

#include "engine/core/Ref.h"
#include "engine/input/OnScreenControl.h"
#include "engine/input/touch/VirtualJoystick.h"
#include "engine/math/Vector2.h"

namespace MyCustomInput {

class JoystickAxisControl : public engine::OnScreenControl {
    ENGINE_CLASS(JoystickAxisControl, engine::OnScreenControl)

  public:
    const std::string& controlPath() const override { return _controlPath; }
    void SetControlPath(std::string path) override { _controlPath = std::move(path); }

    // The value written last.
    engine::Vector2 input() const { return _input; }

  protected:
    void Update() override;

  private:
    std::string _controlPath;
    engine::Ref<engine::VirtualJoystick> _joystick;
    engine::Vector2 _input;
    bool _reportedMissing = false;
};

}  // namespace MyCustomInput
