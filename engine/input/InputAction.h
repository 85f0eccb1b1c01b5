#pragma once
// One action of an enabled action map: its bindings resolved to controls, its phase, and the phase
// changes of the current frame. Receivers own their actions; game code may also poll them
// (receiver->FindAction("Move")->ReadValue<Vector2>()).

#include <array>
#include <string>
#include <vector>

#include "engine/core/EnumInfo.h"
#include "engine/input/InputActionAsset.h"

namespace engine {

// Waiting: enabled, nothing going on. Canceled is reported to handlers; the action then waits again.
enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };
ENGINE_DECLARE_ENUM(InputActionPhase);

class InputAction {
  public:
    struct Change {
        InputActionPhase phase;
        Vector2 value;
    };
    // At most: started, performed, canceled (a press and release within one frame).
    struct Changes {
        std::array<Change, 4> items{};
        int count = 0;
    };

    InputAction(const InputActionMapDesc& map, const InputActionDesc& desc);

    const std::string& name() const { return desc_->name; }
    const std::string& mapName() const { return map_->name; }
    InputActionType type() const { return desc_->type; }
    InputValueType valueType() const { return desc_->valueType; }
    const InputActionDesc& desc() const { return *desc_; }

    bool enabled() const { return phase_ != InputActionPhase::Disabled; }
    // Starts waiting; the controls' current state counts as the starting point, except that a Value
    // action already actuated starts and performs on the next evaluation.
    void Enable();
    void Disable();

    InputActionPhase phase() const { return phase_; }
    // The value after the latest evaluation: float (a Vector2 action gives its length) or Vector2.
    template <class T>
    T ReadValue() const;
    // Actuated at or beyond the press point now / crossed it this frame / went back this frame.
    bool IsPressed() const { return pressed_; }
    bool WasPressedThisFrame() const { return pressedThisFrame_; }
    bool WasReleasedThisFrame() const { return releasedThisFrame_; }
    bool WasPerformedThisFrame() const { return performedThisFrame_; }

    // Reads the bindings and works out this frame's phase changes; `now` is real time in seconds.
    const Changes& Evaluate(double now);

  private:
    struct Resolved {
        const InputBinding* binding;
        int slot = -1;
        std::array<int, 4> partSlots{-1, -1, -1, -1};
    };

    void Read(Vector2& value, float& actuation, bool& tapped) const;
    void Emit(InputActionPhase phase, Vector2 value);
    void EvaluatePress(Vector2 value, bool pressed, bool tapped, double now);

    const InputActionMapDesc* map_;
    const InputActionDesc* desc_;
    std::vector<Resolved> bindings_;
    InputActionPhase phase_ = InputActionPhase::Disabled;
    Vector2 value_;
    bool pressed_ = false;
    bool pressedThisFrame_ = false;
    bool releasedThisFrame_ = false;
    bool performedThisFrame_ = false;
    bool holdPerformed_ = false;
    double pressTime_ = 0;
    Changes changes_;
};

template <>
float InputAction::ReadValue<float>() const;
template <>
Vector2 InputAction::ReadValue<Vector2>() const;

}  // namespace engine
