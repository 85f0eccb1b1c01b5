#pragma once
// Sits on every collider object of a car so that trigger volumes (the player's car detector) can tell
// which car a collider belongs to.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Car;

class CarPart : public engine::Behaviour {
    ENGINE_CLASS(CarPart, engine::Behaviour)

  public:
    engine::Ref<Car> car;  // content

    Car* GetCar() const { return car.get(); }
};
