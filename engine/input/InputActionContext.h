#pragma once
// What an input handler receives: which action changed phase, to which phase, and its value.
//
// Handlers named in content take the context as a pointer, which the class registration accepts like
// any object parameter:
//   void OnTryFire(const engine::InputActionContext* context);
//   r.Handler("OnTryFire", &Character::OnTryFire);
// The context is only valid during the call; copy what you need out of it.

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Registration.h"
#include "engine/input/InputAction.h"

namespace engine {

class InputActionContext final : public Object {
    ENGINE_CLASS(InputActionContext, Object)

  public:
    InputActionPhase phase() const { return phase_; }
    bool started() const { return phase_ == InputActionPhase::Started; }
    bool performed() const { return phase_ == InputActionPhase::Performed; }
    bool canceled() const { return phase_ == InputActionPhase::Canceled; }

    // float: the value (a Vector2 action gives its length); Vector2: the vector (a float action gives (v,
    // 0)).
    template <class T>
    T ReadValue() const;

    const InputAction* action() const { return action_; }
    // The action's name ("Fire") and its map's ("Player").
    const std::string& name() const override;
    const std::string& mapName() const;
    InputValueType valueType() const { return action_ ? action_->valueType() : InputValueType::Button; }
    // Real time of the frame the change happened in, seconds.
    double time() const { return time_; }

    // Set by the receiver before each delivery.
    void Set(const InputAction& action, InputActionPhase phase, Vector2 value, double time) {
        action_ = &action;
        phase_ = phase;
        value_ = value;
        time_ = time;
    }

  private:
    const InputAction* action_ = nullptr;
    InputActionPhase phase_ = InputActionPhase::Waiting;
    Vector2 value_;
    double time_ = 0;
};

template <>
float InputActionContext::ReadValue<float>() const;
template <>
Vector2 InputActionContext::ReadValue<Vector2>() const;

}  // namespace engine
