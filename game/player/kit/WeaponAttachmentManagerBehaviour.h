#pragma once
// The abstract attachment chooser of a weapon: it activates one attachment of each kind when the weapon is
// created and hands the chosen ones out. `WeaponAttachmentManager` is its one concrete class.

#include "engine/core/Behaviour.h"

namespace Vellorin::Skelvane {

class GripBehaviour;
class LaserBehaviour;
class MagazineBehaviour;
class MuzzleBehaviour;
class ScopeBehaviour;

class WeaponAttachmentManagerBehaviour : public engine::Behaviour {
    ENGINE_CLASS(WeaponAttachmentManagerBehaviour, engine::Behaviour)

  public:
    // Each returns the chosen attachment of its kind, null when none was chosen.
    virtual ScopeBehaviour* GetEquippedScope() = 0;
    // The fallback scope, whether or not it is the equipped one.
    virtual ScopeBehaviour* GetEquippedScopeDefault() = 0;
    virtual MagazineBehaviour* GetEquippedMagazine() = 0;
    virtual MuzzleBehaviour* GetEquippedMuzzle() = 0;
    virtual LaserBehaviour* GetEquippedLaser() = 0;
    virtual GripBehaviour* GetEquippedGrip() = 0;

  protected:
    // Creation step; the concrete manager chooses its attachments here.
    void Awake() override {}
};

}  // namespace Vellorin::Skelvane
