/*
 * Registers the link that CarDetector follows from a collider to its car.
 */
#include "game/player/cars/CarPart.h"

#include "game/player/cars/Car.h"

ENGINE_REGISTER(CarPart, "CarPart") {
    r.Field("car", &CarPart::car);
}
