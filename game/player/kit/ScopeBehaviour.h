#pragma once
// The abstract weapon scope: aiming offsets, sensitivity, spread and field-of-view factors read by the
// character and the weapon, and the aim start/stop hooks. `Scope` is its one concrete class.

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {
class Sprite;
}

namespace Vellorin::Skelvane {

class ScopeBehaviour : public engine::Behaviour {
    ENGINE_CLASS(ScopeBehaviour, engine::Behaviour)

  public:
    virtual float GetMultiplierMouseSensitivity() = 0;
    virtual float GetMultiplierSpread() = 0;
    virtual engine::Vector3 GetOffsetAimingLocation() = 0;
    virtual engine::Vector3 GetOffsetAimingRotation() = 0;
    virtual float GetFieldOfViewMultiplierAim() = 0;
    virtual float GetFieldOfViewMultiplierAimWeapon() = 0;
    virtual engine::Sprite* GetSprite() = 0;
    virtual float GetSwayMultiplier() = 0;
    virtual void OnAim() = 0;
    virtual void OnAimStop() = 0;
};

}  // namespace Vellorin::Skelvane
