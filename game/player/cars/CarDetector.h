#pragma once
// The trigger volume that moves with the player and lists the cars within reach: a car is listed when
// the first of its parts enters and dropped when the first of them leaves. Disabling the detector (with
// the player object, while driving) empties the list. Every change raises OnUpdatedEvent.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/EventList.h"
#include "engine/core/Ref.h"

class Car;

class CarDetector : public engine::Behaviour {
    ENGINE_CLASS(CarDetector, engine::Behaviour)

  public:
    // The latest detector created.
    static engine::Ref<CarDetector> Instance;

    engine::EventList<> OnUpdatedEvent;  // content

    // Listed cars in the order they came; a destroyed car reads as missing until its part leaves.
    const std::vector<engine::Ref<Car>>& GetCarsInRange() const { return _carsInRange; }

  protected:
    void Awake() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

  private:
    static Car* CarOf(engine::Collider* other);
    bool IsListed(const Car* car) const;

    std::vector<engine::Ref<Car>> _carsInRange;
};
