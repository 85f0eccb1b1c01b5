#pragma once
// Copies another object's world position and rotation and its local scale every frame.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class CopyTransform : public engine::Behaviour {
    ENGINE_CLASS(CopyTransform, engine::Behaviour)

  public:
    engine::Ref<engine::Transform> copy;  // content

  protected:
    void Update() override;
};
