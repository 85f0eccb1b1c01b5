#pragma once
// Moves the banner's image layers sideways, each faster than the one behind it, for a depth effect: a
// sweep to the right, a sweep back to the left, then every layer snaps to where it started and the cycle
// repeats. Sweeps run on game time, so a paused game holds the layers still.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

class Parallacs : public engine::Behaviour {
    ENGINE_CLASS(Parallacs, engine::Behaviour)

  public:
    // Starts (or restarts) the cycle with a sweep to the right.
    void StartAnimation();

    // Units per second of layer `index`: the base speed plus its share of the ratio for each layer.
    float LayerSpeed(size_t index) const {
        return _baseSpeed + _baseSpeed * _layerSpeedRatio * float(index + 1);
    }

  protected:
    void Awake() override;

  private:
    engine::Routine Cycle();
    void MoveLayers(float step);

    float _baseSpeed = 0;
    float _layerSpeedRatio = 0;
    float _periodSec = 1;
    std::vector<engine::Ref<engine::RectTransform>> _layers;
    std::vector<engine::Vector2> _defaultPositions;
    engine::RoutineHandle _cycle;
};
