#pragma once
// Showcase control of the game's time scale: fixed values, steps bound to input actions, and a pause
// that remembers the scale to come back to. The scale never goes above 1 through the steps.

#include "engine/core/Behaviour.h"
#include "engine/input/InputActionContext.h"

namespace Vellorin::Skelvane {

class TimeHandler : public engine::Behaviour {
    ENGINE_CLASS(TimeHandler, engine::Behaviour)

  public:
    // Content.
    float increment = 0.1f;
    bool paused = false;
    float current = 1;

    void Scale();
    void Change(float value);
    void Increase(float value);
    void Pause();
    void Unpause();
    void Toggle();

    // Input callbacks; each acts on the performed phase only.
    virtual void OnIncrease(const engine::InputActionContext* context);
    virtual void OnDecrease(const engine::InputActionContext* context);
    virtual void OnToggle(const engine::InputActionContext* context);
};

}  // namespace Vellorin::Skelvane
