#pragma once
// The base of components that act as a device: each writes a value into the control its control path
// names ("<OnScreen>/leftStick", "<Gamepad>/buttonSouth"), and the actions bound to that path read it at
// the start of the next frame, exactly as if hardware had produced it.
//
// Subclasses keep the path in their own content field and expose it through controlPath(); they call
// SendValueToControl from their Update. Disabling the control puts its control back to zero.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace engine {

class OnScreenControl : public Behaviour {
    ENGINE_CLASS(OnScreenControl, Behaviour)

  public:
    virtual const std::string& controlPath() const = 0;
    virtual void SetControlPath(std::string path) = 0;

    void SendValueToControl(float value) { Send({value, 0.0f}); }
    void SendValueToControl(Vector2 value) { Send(value); }
    void SentDefaultValueToControl() { Send({}); }

  protected:
    void OnDisable() override;

  private:
    void Send(Vector2 value);
    bool Resolve();

    std::string resolvedPath_;
    int slot_ = -1;
    bool reported_ = false;
    bool written_ = false;
};

}  // namespace engine
