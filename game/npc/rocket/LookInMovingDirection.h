#pragma once
// Turns a transform to face the way it moved since the last frame (a rocket's nose along its flight).

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class LookInMovingDirection : public engine::Behaviour {
    ENGINE_CLASS(LookInMovingDirection, engine::Behaviour)

  public:
    // Content.
    engine::Ref<engine::Transform> target;

  protected:
    void Update() override;

  private:
    engine::Vector3 _previousPosition;
};
