#pragma once
// Where a weapon goes while it is lowered, and the spring settings it gets there with.

#include "engine/core/ScriptableObject.h"
#include "engine/math/Vector3.h"
#include "game/player/kit/SpringSettings.h"

namespace Vellorin::Skelvane {

class LowerData : public engine::ScriptableObject {
    ENGINE_CLASS(LowerData, engine::ScriptableObject)

  public:
    SpringSettings interpolation;
    engine::Vector3 locationOffset;
    engine::Vector3 rotationOffset;

    const SpringSettings& Interpolation() const { return interpolation; }
    engine::Vector3 LocationOffset() const { return locationOffset; }
    engine::Vector3 RotationOffset() const { return rotationOffset; }
};

}  // namespace Vellorin::Skelvane
