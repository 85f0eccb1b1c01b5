#pragma once
// Jetpack fuel lying in the level: adds its amount to the player's fuel when collected.

#include "game/player/weapons/BasicPickUpHandler.h"
#include "game/player/weapons/PickableFor.h"

class JetpackFuelPickable : public PickableFor<BasicPickUpHandler> {
    ENGINE_CLASS(JetpackFuelPickable, PickableFor<BasicPickUpHandler>)

  public:
    float fuelOnPickUp = 0;  // content

    float GetFuelOnPickUp() const { return fuelOnPickUp; }

  protected:
    void OnPickUp() override;
};
