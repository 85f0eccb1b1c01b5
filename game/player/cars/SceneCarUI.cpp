/*
 * Draws the car part of the HUD from the detector and the ride controller, and passes button
 * clicks on to the controller. OnEnable starts a routine that finds both objects and subscribes to
 * them; OnDisable undoes this, so the next enable starts over. UpdateUI works everything out from
 * the current state instead of tracking changes, while the exit-spot event redraws just the
 * get-out button.
 */
#include "game/player/cars/SceneCarUI.h"

#include "game/player/cars/Car.h"
#include "game/player/cars/CarDetector.h"
#include "game/player/cars/SceneCarController.h"

ENGINE_REGISTER(SceneCarUI, "SceneCarUI") {
    r.Field("carActiveBlock", &SceneCarUI::carActiveBlock);
    r.Field("carNotActiveBlock", &SceneCarUI::carNotActiveBlock);
    r.Field("sitInNearestCarButton", &SceneCarUI::sitInNearestCarButton);
    r.Field("getOutOfCarButton", &SceneCarUI::getOutOfCarButton);
    r.Field("adRequiredIndicator", &SceneCarUI::adRequiredIndicator);
}

namespace {

// Toggles the whole object that holds the component, not just the component; a missing part is
// skipped.
void SetShown(engine::Component* part, bool shown) {
    if (part) part->gameObject()->SetActive(shown);
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetVisible(SimpleBlockUI* block, bool visible) {
    if (block) block->SetVisible(visible);
}

}  // namespace

// Click listeners are added once and stay through disabling, so they do not depend on Initialize;
// the handlers look up the controller at each click.
void SceneCarUI::Awake() {
    if (engine::Button* sit = sitInNearestCarButton.get())
        sit->onClick.AddListener(this, &SceneCarUI::HandleSitClicked);
    if (engine::Button* getOut = getOutOfCarButton.get())
        getOut->onClick.AddListener(this, &SceneCarUI::HandleGetOutClicked);
}

void SceneCarUI::HandleSitClicked() {
    if (SceneCarController* controller = SceneCarController::Instance.get()) controller->SitInNearestCar();
}

void SceneCarUI::HandleGetOutClicked() {
    if (SceneCarController* controller = SceneCarController::Instance.get()) controller->GetOutOfCar();
}

void SceneCarUI::OnEnable() {
    StartRoutine(Initialize());
}

engine::Routine SceneCarUI::Initialize() {
    if (_initialized) co_return;
    // Both must exist before subscribing, whichever of them wakes first, so the routine looks
    // again each frame.
    while (!CarDetector::Instance || !SceneCarController::Instance)
        co_await engine::NextFrame;
    // The references are kept so that OnDisable unsubscribes from these same objects even if
    // Instance has moved on to newer ones.
    _detector = CarDetector::Instance;
    _controller = SceneCarController::Instance;
    _detector->OnUpdatedEvent.AddListener(this, &SceneCarUI::UpdateUI);
    _controller->OnUpdatedEvent.AddListener(this, &SceneCarUI::UpdateUI);
    _controller->OnCanExitChangedEvent.AddListener(this, &SceneCarUI::UpdateGetOutButton);
    _initialized = true;
}

void SceneCarUI::OnDisable() {
    if (!_initialized) return;
    if (CarDetector* detector = _detector.get())
        detector->OnUpdatedEvent.RemoveListener(this, &SceneCarUI::UpdateUI);
    if (SceneCarController* controller = _controller.get()) {
        controller->OnUpdatedEvent.RemoveListener(this, &SceneCarUI::UpdateUI);
        controller->OnCanExitChangedEvent.RemoveListener(this, &SceneCarUI::UpdateGetOutButton);
    }
    _detector.reset();
    _controller.reset();
    // With the listeners gone no event will correct the HUD, so the walking view is set by hand.
    SetVisible(carActiveBlock.get(), false);
    SetShown(sitInNearestCarButton.get(), false);
    SetVisible(carNotActiveBlock.get(), true);
    _initialized = false;
}

void SceneCarUI::UpdateUI() {
    SceneCarController* controller = _controller.get();
    if (!controller) return;
    Car* chosen = nullptr;
    const bool inRange = controller->TryGetNearestCarToSit(chosen);
    SetShown(sitInNearestCarButton.get(), inRange);
    // The order matters: chosen is null when no car is in range, and the && keeps it from being
    // read then.
    SetShown(adRequiredIndicator.get(), inRange && chosen->GetAdRequiredToSit());
    UpdateGetOutButton();
    const bool driving = controller->GetActiveCar() != nullptr;
    SetVisible(carActiveBlock.get(), driving);
    SetVisible(carNotActiveBlock.get(), !driving);
}

void SceneCarUI::UpdateGetOutButton() {
    const SceneCarController* controller = _controller.get();
    SetShown(getOutOfCarButton.get(), controller && controller->PlayerCanExit());
}
