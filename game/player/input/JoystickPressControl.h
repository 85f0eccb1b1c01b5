#pragma once
// Feeds a touch joystick's press into an input control as one float: the kit's value of the first axis of
// the stick's press binding (1 while the stick is held), so the stick doubles as a button (jump, fire).

#include <string>

#include "engine/core/Ref.h"
#include "engine/input/OnScreenControl.h"
#include "engine/input/touch/VirtualJoystick.h"

namespace MyCustomInput {

class JoystickPressControl : public engine::OnScreenControl {
    ENGINE_CLASS(JoystickPressControl, engine::OnScreenControl)

  public:
    const std::string& controlPath() const override { return _controlPath; }
    void SetControlPath(std::string path) override { _controlPath = std::move(path); }

  protected:
    void Update() override;

  private:
    std::string _controlPath;
    engine::Ref<engine::VirtualJoystick> _joystick;
    bool _reportedMissing = false;
    bool _reportedNoPressAxis = false;
};

}  // namespace MyCustomInput
