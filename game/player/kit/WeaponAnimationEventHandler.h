#pragma once
// Relays the weapon animations' casing event to the weapon on the same object.

#include "engine/core/Ref.h"
#include "game/player/kit/WeaponBehaviour.h"

namespace Vellorin::Skelvane {

class WeaponAnimationEventHandler : public engine::Behaviour {
    ENGINE_CLASS(WeaponAnimationEventHandler, engine::Behaviour)

  public:
    // Called by an event in the weapon's animations.
    void OnEjectCasing();

  protected:
    void Awake() override;

  private:
    engine::Ref<WeaponBehaviour> weapon;
};

}  // namespace Vellorin::Skelvane
