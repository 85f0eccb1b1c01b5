#pragma once
// On the player: takes the weapon pickups that enter its trigger volume, one at a time, and equips and
// shows the weapon once the pickup grants it. An advertised pickup waiting for its ad blocks the others.

#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/player/weapons/WeaponPickable.h"

class WeaponPickUpHandler : public engine::Behaviour {
    ENGINE_CLASS(WeaponPickUpHandler, engine::Behaviour)

  public:
    std::string _pickupTag = "Pickup";  // content

    // The pickup being handled; null once it is gone.
    WeaponPickable* HandledPickable() const { return weaponPickable.get(); }

  protected:
    void OnTriggerEnter(engine::Collider* other) override;

  private:
    void OnPickedUp();

    engine::Ref<WeaponPickable> weaponPickable;
    std::optional<engine::SubscriptionId> _subscription;
};
