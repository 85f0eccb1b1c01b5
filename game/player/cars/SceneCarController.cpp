/*
 * Runs one car ride at a time, with _activeCar telling whether a ride is on. SitInNearestCar picks
 * a car from the CarDetector's list and hands it to GetInCar, which switches on the car, the
 * vehicle kit and the camera before hiding the player. GetOutOfCar undoes these steps once the car
 * yields a free spot. Both raise OnUpdatedEvent last, when the new state is complete.
 */
#include "game/player/cars/SceneCarController.h"

#include "engine/core/StaticReset.h"
#include "engine/log/Debug.h"
#include "engine/sdk/vehicle/VehicleManager.h"
#include "game/player/cars/Car.h"
#include "game/player/cars/CarDetector.h"
#include "game/player/controllers/PlayerController.h"
#include "game/player/controllers/PlayerTransform.h"
#include "game/services/ads/AdsManager.h"

engine::Ref<SceneCarController> SceneCarController::Instance;

ENGINE_ON_TEST_RESET() {
    SceneCarController::Instance.reset();
}

ENGINE_REGISTER(SceneCarController, "SceneCarController") {
    r.Field("OnUpdatedEvent", &SceneCarController::OnUpdatedEvent);
    r.Field("OnCanExitChangedEvent", &SceneCarController::OnCanExitChangedEvent);
    r.Field("vehicleCamera", &SceneCarController::vehicleCamera);
    r.Field("player", &SceneCarController::player);
    r.Field("playerCombatTarget", &SceneCarController::playerCombatTarget);
    r.Field("showWeaponOnExit", &SceneCarController::showWeaponOnExit);
    r.Handler("SitInNearestCar", &SceneCarController::SitInNearestCar);
    r.Handler("GetInCar", &SceneCarController::GetInCar);
    r.Handler("GetOutOfCar", &SceneCarController::GetOutOfCar);
}

namespace {

// The human player's controller: the one on the player object, else the scene's.
PlayerController* HumanPlayer(engine::GameObject* player) {
    if (player)
        if (PlayerController* controller = player->GetComponent<PlayerController>()) return controller;
    return PlayerController::Instance.get();
}

}  // namespace

void SceneCarController::Awake() {
    Instance = this;
}

void SceneCarController::SitInNearestCar() {
    Car* car = nullptr;
    if (TryGetNearestCarToSit(car)) GetInCar(car);
}

bool SceneCarController::TryGetNearestCarToSit(Car*& car) const {
    car = nullptr;
    const CarDetector* detector = CarDetector::Instance.get();
    if (!detector) return false;
    engine::Transform* from = PlayerTransform::Transform();
    if (!from && player) from = player->transform();
    // Distances are never negative, so starting at -1 lets even a car at distance 0 be chosen.
    // With cars at 2, 5 and 5, the second one wins.
    float best = -1;
    for (const engine::Ref<Car>& ref : detector->GetCarsInRange()) {
        Car* candidate = ref.get();
        // A car destroyed while listed leaves an empty reference behind.
        if (!candidate) continue;
        // With no point to measure from, the first car that still exists is taken.
        if (!from) {
            car = candidate;
            break;
        }
        const float d = engine::Vector3::Distance(candidate->transform()->position(), from->position());
        // Farthest first; among equals the one listed first.
        if (d > best) {
            best = d;
            car = candidate;
        }
    }
    return car != nullptr;
}

void SceneCarController::GetInCar(Car* car) {
    if (!car || _activeCar) return;
    engine::CarController* controller = car->GetCarController();
    // Checked before anything changes, so a car that cannot be driven costs no ad and leaves the
    // player walking.
    if (!controller) {
        engine::Debug::LogError("Car '{}' has no car controller to drive", car->gameObject()->name());
        return;
    }
    if (car->GetAdRequiredToSit()) {
        if (AdsManager* ads = AdsManager::Instance.get())
            ads->ShowInterstitial(AdPlacement::SitInCar, nullptr);
        // Marked even when there is no ads manager, so a car asks at most once.
        car->MarkAdSeen();
    }

    // Set before the player is hidden: that can disable the detector, whose event makes SceneCarUI
    // read GetActiveCar at once.
    _activeCar = car;
    car->SetActive(true);
    // Anything the car raised while being switched on is not heard here; the OnUpdatedEvent at the
    // end makes listeners read the exit state anyway.
    car->OnHasFreeExitPositionChangedEvent.AddListener(this, &SceneCarController::HandleCanExitChanged);

    engine::VehicleManager::SetActivePlayerVehicle(controller);
    if (engine::VehicleCamera* camera = vehicleCamera.get()) {
        camera->Activate();
        camera->SetTarget(controller);
    }

    HidePlayer();
    if (CombatTarget* target = playerCombatTarget.get()) target->Disable(this);
    OnUpdatedEvent.Invoke();
}

void SceneCarController::GetOutOfCar() {
    Car* car = _activeCar.get();
    engine::Vector3 exit;
    // The spot is fetched before any state changes, so a blocked car simply keeps the ride going.
    if (!car || !car->TryGetFreeExitPosition(exit)) return;

    car->OnHasFreeExitPositionChangedEvent.RemoveListener(this, &SceneCarController::HandleCanExitChanged);
    car->SetActive(false);
    // Cleared before the player returns, so listeners woken by the return already see that no ride
    // is on.
    _activeCar.reset();
    engine::VehicleManager::SetActivePlayerVehicle(nullptr);
    if (engine::VehicleCamera* camera = vehicleCamera.get()) camera->Deactivate();

    ShowPlayerAt(exit);
    if (CombatTarget* target = playerCombatTarget.get()) target->Enable(this);
    // The scene's controller steps in when the player object carries none, so the device is still
    // chosen.
    if (PlayerController* human = HumanPlayer(player.get())) {
        if (showWeaponOnExit)
            human->ShowWeapon();
        else
            human->ShowWand();
    }
    OnUpdatedEvent.Invoke();
}

bool SceneCarController::PlayerCanExit() const {
    const Car* car = _activeCar.get();
    return car && car->GetHasFreeExitPositions();
}

// The human player's first-person character is detached from the player object, so it is hidden and
// moved through the player controller; other players are one object.
void SceneCarController::HidePlayer() {
    engine::GameObject* walker = player.get();
    if (!walker) return;
    if (PlayerController* controller = walker->GetComponent<PlayerController>())
        controller->Hide();
    else
        walker->SetActive(false);
}

void SceneCarController::ShowPlayerAt(engine::Vector3 position) {
    engine::GameObject* walker = player.get();
    if (!walker) return;
    // The player object and its detached character are moved separately, and both before showing,
    // so neither appears at the place where the ride began.
    walker->transform()->SetPosition(position);
    if (PlayerController* controller = walker->GetComponent<PlayerController>()) {
        controller->SetPosition(position);
        controller->Show();
    } else {
        walker->SetActive(true);
    }
}
