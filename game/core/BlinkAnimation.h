#pragma once
// Blinks a group of objects: all shown for a while, all hidden for a while, forever, on game time.
//
// The blink runs as a routine of this component, so it stops if this component's own object is
// deactivated; keep the component on an object that stays active (not among the blinking objects).

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class BlinkAnimation : public engine::Behaviour {
    ENGINE_CLASS(BlinkAnimation, engine::Behaviour)

  public:
    // Content.
    std::vector<engine::Ref<engine::GameObject>> _targetObjects;
    float _blinkPeriod = 0.5f;   // seconds hidden
    float _showDuration = 0.5f;  // seconds shown

    // Restarts the blink from its shown phase.
    void Play();
    // Ends the blink and hides every object.
    void Stop();

  private:
    engine::Routine Blink();
    void SetTargetsActive(bool active);

    engine::RoutineHandle _sequence;
};
