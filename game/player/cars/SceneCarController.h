#pragma once
// The scene's car rides: puts the player into a car (hiding the walking player and taking it out of the
// NPCs' targets, handing the car to the vehicle kit's input and chase camera) and back out at a free exit
// spot. The car HUD listens to OnUpdatedEvent (ride started or ended) and OnCanExitChangedEvent (the
// driven car's free exit spots changed).

#include "engine/core/Behaviour.h"
#include "engine/core/EventList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/sdk/vehicle/VehicleCamera.h"
#include "game/core/combat/CombatTarget.h"

class Car;

class SceneCarController : public engine::Behaviour {
    ENGINE_CLASS(SceneCarController, engine::Behaviour)

  public:
    // The latest controller created.
    static engine::Ref<SceneCarController> Instance;

    // Content.
    engine::EventList<> OnUpdatedEvent;
    engine::EventList<> OnCanExitChangedEvent;
    engine::Ref<engine::VehicleCamera> vehicleCamera;
    engine::Ref<engine::GameObject> player;
    engine::Ref<CombatTarget> playerCombatTarget;
    bool showWeaponOnExit = false;

    Car* GetActiveCar() const { return _activeCar.get(); }

    void SitInNearestCar();
    // Nothing while the player already drives a car.
    void GetInCar(Car* car);
    // Nothing without a driven car or a free exit spot.
    void GetOutOfCar();
    bool PlayerCanExit() const;
    // The car the sit button enters: of the cars in the detector's range, the one farthest from the
    // player. False when none is in range or the scene has no detector.
    bool TryGetNearestCarToSit(Car*& car) const;

  protected:
    void Awake() override;

  private:
    void HandleCanExitChanged() { OnCanExitChangedEvent.Invoke(); }
    void HidePlayer();
    void ShowPlayerAt(engine::Vector3 position);

    engine::Ref<Car> _activeCar;
};
