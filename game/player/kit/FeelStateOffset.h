#pragma once
// The extra offset of one stance, with the spring settings the offset motion follows it with.

#include "engine/core/ScriptableObject.h"
#include "engine/math/Vector3.h"
#include "game/player/kit/SpringSettings.h"

namespace Vellorin::Skelvane {

class FeelStateOffset : public engine::ScriptableObject {
    ENGINE_CLASS(FeelStateOffset, engine::ScriptableObject)

  public:
    engine::Vector3 offsetLocation;  // metres
    SpringSettings springSettingsLocation;
    engine::Vector3 offsetRotation;  // Euler degrees
    SpringSettings springSettingsRotation;

    engine::Vector3 OffsetLocation() const { return offsetLocation; }
    const SpringSettings& SpringSettingsLocation() const { return springSettingsLocation; }
    engine::Vector3 OffsetRotation() const { return offsetRotation; }
    const SpringSettings& SpringSettingsRotation() const { return springSettingsRotation; }
};

}  // namespace Vellorin::Skelvane
