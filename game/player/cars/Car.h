#pragma once
// A car the player can drive. While the player drives it, its vehicle-kit controller takes input and runs
// its engine, its kill volumes are armed above `minSpeedToDamage`, and a routine re-tests its exit spots
// (one per frame, a sweep every `exitPositionsUpdateFrequency` seconds of game time) so the HUD knows
// whether the player can step out. Inactive from its first frame until SceneCarController puts the player
// in. Left empty in content, the controller is the one on this object and the exit spots and kill volumes
// are the ones below it.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/EventList.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/sdk/vehicle/CarController.h"
#include "game/player/cars/CarExitPosition.h"
#include "game/player/cars/CarKillCollider.h"

class Car : public engine::Behaviour {
    ENGINE_CLASS(Car, engine::Behaviour)

  public:
    // Content.
    engine::EventList<> OnHasFreeExitPositionChangedEvent;
    engine::Ref<engine::CarController> carController;
    std::vector<engine::Ref<CarExitPosition>> exitPositions;
    float exitPositionsUpdateFrequency = 0.5f;
    std::vector<engine::Ref<CarKillCollider>> carKillColliders;
    float minSpeedToDamage = 2;  // the vehicle kit's unit (km/h)
    bool requiresAdToSit = false;

    engine::CarController* GetCarController() const { return carController.get(); }
    bool GetHasFreeExitPositions() const { return _hasFreeExitPositions; }
    bool GetAdRequiredToSit() const { return requiresAdToSit && !_adSeen; }
    bool IsActive() const { return _isActive; }

    // The ride's ad was requested; it is not asked for again on this car.
    void MarkAdSeen() { _adSeen = true; }
    void SetActive(bool isActive);

    // The first spot whose last check found it free and which is still free now; false when none is.
    bool TryGetFreeExitPosition(engine::Vector3& position);

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void ApplyActive();
    void UpdateKillColliders();
    engine::Routine UpdateFreePositions();

    bool _adSeen = false;
    bool _isActive = false;
    bool _hasFreeExitPositions = false;
    engine::RoutineHandle _freePositionsUpdater;
};
