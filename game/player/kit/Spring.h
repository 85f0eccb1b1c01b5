#pragma once
// A damped spring that chases a target vector. Each evaluation advances it by the frame's delta time in
// fixed sub-steps of 1/61 s (velocity Verlet), so it settles the same way at any frame rate.

#include "engine/math/Vector3.h"
#include "game/player/kit/SpringSettings.h"

namespace Vellorin::Skelvane {

class Spring {
  public:
    // Replaces the tuning.
    void Adjust(const SpringSettings& newSettings) { settings = newSettings; }
    void UpdateEndValue(engine::Vector3 value) { end = value; }
    void UpdateEndValue(engine::Vector3 value, engine::Vector3 velocity) {
        end = value;
        currentVelocity = velocity;
    }
    // Advances by the frame's delta time and returns the current value.
    engine::Vector3 Evaluate();
    engine::Vector3 Evaluate(const SpringSettings& newSettings) {
        Adjust(newSettings);
        return Evaluate();
    }
    // Advances by `deltaTime` seconds of frame time (scaled by the settings' speed).
    engine::Vector3 Evaluate(float deltaTime);

    const SpringSettings& GetSettings() const { return settings; }
    engine::Vector3 GetEnd() const { return end; }
    engine::Vector3 GetValue() const { return currentValue; }
    engine::Vector3 GetVelocity() const { return currentVelocity; }

    static constexpr float kStepSize = 1.0f / 61.0f;

  private:
    SpringSettings settings{16.0f, 169.0f, 1.0f, 1.0f};
    engine::Vector3 end;
    engine::Vector3 currentValue;
    engine::Vector3 currentVelocity;
    engine::Vector3 currentAcceleration;
    float stepSize = kStepSize;
    bool isFirstEvaluate = true;
};

}  // namespace Vellorin::Skelvane
