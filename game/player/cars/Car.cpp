/*
 * Ties the car's controls, kill volumes and exit checks to one flag, _isActive. SetActive stores
 * it and ApplyActive passes it on; Update then keeps the volumes in step with the speed. While the
 * car is active a routine refreshes what the exit spots remember, which TryGetFreeExitPosition
 * reads later. Start switches the car off, so an activation made before it does not last.
 */
#include "game/player/cars/Car.h"

ENGINE_REGISTER(Car, "Car") {
    r.Field("OnHasFreeExitPositionChangedEvent", &Car::OnHasFreeExitPositionChangedEvent);
    r.Field("carController", &Car::carController);
    r.Field("exitPositions", &Car::exitPositions);
    r.Field("exitPositionsUpdateFrequency", &Car::exitPositionsUpdateFrequency);
    r.Field("carKillColliders", &Car::carKillColliders);
    r.Field("minSpeedToDamage", &Car::minSpeedToDamage);
    r.Field("requiresAdToSit", &Car::requiresAdToSit);
    r.Field("_adSeen", &Car::_adSeen);
    r.Handler("SetActive", &Car::SetActive);
}

void Car::Awake() {
    if (!carController) carController = GetComponent<engine::CarController>();
    // The search runs only for a list the content left empty; a partly filled list is taken as it
    // is.
    if (exitPositions.empty())
        for (CarExitPosition* spot : GetComponentsInChildren<CarExitPosition>(true))
            exitPositions.emplace_back(spot);
    if (carKillColliders.empty())
        for (CarKillCollider* volume : GetComponentsInChildren<CarKillCollider>(true))
            carKillColliders.emplace_back(volume);
}

void Car::Start() {
    SetActive(false);
}

void Car::Update() {
    if (_isActive) UpdateKillColliders();
}

void Car::SetActive(bool isActive) {
    _isActive = isActive;
    ApplyActive();
}

void Car::ApplyActive() {
    if (engine::CarController* controller = carController.get()) {
        controller->canControl = _isActive;
        controller->SetEngineRunning(_isActive);
    }
    // Stopping the old routine first keeps a repeated activation from leaving two updaters at work
    // on the same spots.
    StopRoutine(_freePositionsUpdater);
    _freePositionsUpdater = {};
    if (_isActive) _freePositionsUpdater = StartRoutine(UpdateFreePositions());
    // Update skips the volumes once the car is off, so without this call they would stay armed.
    UpdateKillColliders();
}

void Car::UpdateKillColliders() {
    const engine::CarController* controller = carController.get();
    // The speed must exceed the limit: with 5, a speed of 5 leaves the volumes off. Without a
    // controller they are never armed.
    const bool armed = _isActive && controller && controller->speed() > minSpeedToDamage;
    for (const engine::Ref<CarKillCollider>& volume : carKillColliders)
        if (CarKillCollider* v = volume.get()) v->SetActive(armed);
}

engine::Routine Car::UpdateFreePositions() {
    while (_isActive) {
        co_await engine::WaitForSeconds{exitPositionsUpdateFrequency};
        bool anyFree = false;
        for (std::size_t i = 0; i < exitPositions.size(); ++i) {
            // Checking one spot per frame spreads the cost: 4 spots take the wait plus three more
            // frames.
            if (i > 0) co_await engine::NextFrame;
            if (CarExitPosition* spot = exitPositions[i].get()) {
                spot->UpdatePositionIsFree();
                anyFree = anyFree || spot->GetPositionIsFree();
            }
        }
        // Only a change of the overall answer is announced: going from two free spots to one is
        // silent, from one to none is not.
        if (anyFree != _hasFreeExitPositions) {
            _hasFreeExitPositions = anyFree;
            OnHasFreeExitPositionChangedEvent.Invoke();
        }
    }
}

// The first spot in list order that passes wins; on false, position is left untouched.
bool Car::TryGetFreeExitPosition(engine::Vector3& position) {
    for (const engine::Ref<CarExitPosition>& ref : exitPositions) {
        CarExitPosition* spot = ref.get();
        // The remembered answer may be a whole round old, so IsFreeNow confirms it. A spot
        // remembered as taken is skipped even if it has since come free.
        if (spot && spot->GetPositionIsFree() && spot->IsFreeNow()) {
            position = spot->GetExitPosition();
            return true;
        }
    }
    return false;
}
