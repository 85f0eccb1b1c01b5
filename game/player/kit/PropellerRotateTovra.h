#pragma once
// Demo atmosphere: spins about its own z axis.

#include "engine/core/Behaviour.h"

namespace Vellorin::Skelvane::Legacy {

class PropellerRotateTovra : public engine::Behaviour {
    ENGINE_CLASS(PropellerRotateTovra, engine::Behaviour)

  public:
    // Content: degrees per second.
    float rotationSpeed = 360;

  protected:
    void Update() override;
};

}  // namespace Vellorin::Skelvane::Legacy
