/*
 * Holds one process-wide reference to the player's car and announces changes to it through an
 * event.
 */
#include "engine/sdk/vehicle/VehicleManager.h"

#include "engine/core/Ref.h"
#include "engine/core/StaticReset.h"
#include "engine/sdk/vehicle/CarController.h"

namespace engine {

namespace {

Ref<CarController>& Active() {
    static Ref<CarController> active;
    return active;
}

}  // namespace

ENGINE_ON_TEST_RESET() {
    Active().reset();
    VehicleManager::activePlayerVehicleChanged().Clear();
}

CarController* VehicleManager::activePlayerVehicle() {
    return Active().get();
}

void VehicleManager::SetActivePlayerVehicle(CarController* vehicle) {
    // A destroyed car already reads as null, so clearing it afterwards raises no event.
    if (Active().get() == vehicle) return;
    // Stored before the event, so listeners that query the manager see the new car.
    Active() = vehicle;
    activePlayerVehicleChanged().Invoke(vehicle);
}

Event<CarController*>& VehicleManager::activePlayerVehicleChanged() {
    static Event<CarController*> event;
    return event;
}

}  // namespace engine
