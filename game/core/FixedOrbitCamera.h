#pragma once
// Keeps its object turned horizontally towards the point where it stood on its first frame, whatever the
// rig above it does (height differences are ignored).

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

class FixedOrbitCamera : public engine::Behaviour {
    ENGINE_CLASS(FixedOrbitCamera, engine::Behaviour)

  public:
    engine::Vector3 _targetPosition{0, 0, 0};

  protected:
    void Start() override;
    void Update() override;
};
