/*
 * Keeps a duplicate-free list of the cars in reach by turning each trigger contact into a car
 * through the CarPart on the collider's object. Entering, leaving and disabling work on the same
 * list and raise OnUpdatedEvent afterwards, so listeners read the finished state.
 */
#include "game/player/cars/CarDetector.h"

#include <algorithm>

#include "engine/core/StaticReset.h"
#include "engine/physics/Collider.h"
#include "game/player/cars/Car.h"
#include "game/player/cars/CarPart.h"

engine::Ref<CarDetector> CarDetector::Instance;

ENGINE_ON_TEST_RESET() {
    CarDetector::Instance.reset();
}

ENGINE_REGISTER(CarDetector, "CarDetector") {
    r.Field("OnUpdatedEvent", &CarDetector::OnUpdatedEvent);
}

void CarDetector::Awake() {
    Instance = this;
}

Car* CarDetector::CarOf(engine::Collider* other) {
    if (!other) return nullptr;
    const CarPart* part = other->GetComponent<CarPart>();
    return part ? part->GetCar() : nullptr;
}

bool CarDetector::IsListed(const Car* car) const {
    return std::find(_carsInRange.begin(), _carsInRange.end(), car) != _carsInRange.end();
}

void CarDetector::OnTriggerEnter(engine::Collider* other) {
    Car* car = CarOf(other);
    if (!car || IsListed(car)) return;
    _carsInRange.emplace_back(car);
    OnUpdatedEvent.Invoke();
}

void CarDetector::OnTriggerExit(engine::Collider* other) {
    Car* car = CarOf(other);
    if (!car) return;
    auto it = std::find(_carsInRange.begin(), _carsInRange.end(), car);
    // With three parts of a car in range, the first exit removes the car and the other two end
    // here without an event.
    if (it == _carsInRange.end()) return;
    _carsInRange.erase(it);
    OnUpdatedEvent.Invoke();
}

// The event is raised even when the list was already empty.
void CarDetector::OnDisable() {
    _carsInRange.clear();
    OnUpdatedEvent.Invoke();
}
