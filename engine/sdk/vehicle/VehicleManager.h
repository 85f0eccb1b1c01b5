#pragma once
// The car the player drives now, if any: the game sets it when the player gets in and clears it when the
// player gets out; HUDs and the chase camera read it. It reads as none once that car is destroyed.

#include "engine/core/Event.h"

namespace engine {

class CarController;

class VehicleManager {
  public:
    static CarController* activePlayerVehicle();
    // Null clears it. Raises activePlayerVehicleChanged when the vehicle changes.
    static void SetActivePlayerVehicle(CarController* vehicle);
    static Event<CarController*>& activePlayerVehicleChanged();
};

}  // namespace engine
