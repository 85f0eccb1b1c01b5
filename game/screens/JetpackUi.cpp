/*
 * Binds a fuel bar to the jetpack of the current player controller. It holds two subscriptions:
 * one on the locator, which reruns Initialize, and one on the followed movement, which reruns
 * UpdateUi when the fuel changes. Initialize moves the second from the old movement to the new
 * one, and OnDisable drops both.
 */
#include "game/screens/JetpackUi.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "game/player/controllers/PlayerController.h"
#include "game/player/controllers/PlayerControllerLocator.h"

namespace sk = Vellorin::Skelvane;

ENGINE_REGISTER(JetpackUi, "JetpackUi") {
    r.Field("showFuelIndicatorIfInfiniteFuel", &JetpackUi::showFuelIndicatorIfInfiniteFuel);
    r.Field("fuelFillImageIndicator", &JetpackUi::fuelFillImageIndicator);
    r.Handler("UpdateUi", &JetpackUi::UpdateUi);
}

void JetpackUi::OnEnable() {
    // The flag keeps the listener from being added twice. Without a locator it stays false, so the
    // next enable tries again.
    if (!_subscribedToPlayerControllerUpdates)
        if (PlayerControllerLocator* locator = PlayerControllerLocator::Instance.get()) {
            locator->OnUpdated.Add(this, &JetpackUi::Initialize);
            _subscribedToPlayerControllerUpdates = true;
        }
    // Runs at once, since a controller may have registered before this bar was enabled.
    Initialize();
}

void JetpackUi::OnDisable() {
    if (_subscribedToPlayerControllerUpdates) {
        if (PlayerControllerLocator* locator = PlayerControllerLocator::Instance.get())
            locator->OnUpdated.Remove(this, &JetpackUi::Initialize);
        // Cleared even when the locator is already gone, so that the next enable subscribes to the
        // one existing then.
        _subscribedToPlayerControllerUpdates = false;
    }
    StopFollowingMovement();
}

void JetpackUi::Initialize() {
    // A new controller replaces the movement followed so far, which must not drive this bar any longer.
    StopFollowingMovement();
    PlayerControllerLocator* locator = PlayerControllerLocator::Instance.get();
    PlayerController* player = locator ? locator->GetPlayerController() : nullptr;
    sk::Movement* movement = player ? player->Movement() : nullptr;
    _utilizedMovement = movement;
    // An infinite jetpack with showFuelIndicatorIfInfiniteFuel off gives false: the bar is hidden
    // and no fuel listener is added.
    const bool canShow = movement && (!movement->GetJetpackInfinite() || showFuelIndicatorIfInfiniteFuel);

    if (engine::UIImage* fill = fuelFillImageIndicator.get())
        fill->gameObject()->SetActive(canShow);
    else
        engine::Debug::LogError("JetpackUi {} has no fuelFillImageIndicator assigned", DebugPath());
    if (!canShow) return;
    movement->OnJetpackFuelUpdated.AddListener(this, &JetpackUi::UpdateUi);
    UpdateUi();
}

void JetpackUi::StopFollowingMovement() {
    if (sk::Movement* movement = _utilizedMovement.get())
        movement->OnJetpackFuelUpdated.RemoveListener(this, &JetpackUi::UpdateUi);
}

void JetpackUi::UpdateUi() {
    sk::Movement* movement = _utilizedMovement.get();
    engine::UIImage* fill = fuelFillImageIndicator.get();
    if (!movement || !fill) return;
    const float maxFuel = movement->GetJetpackMaxFuel();
    // 30 fuel left of a maximum of 120 fills a quarter of the bar; the test keeps a maximum of 0
    // from becoming a divisor.
    fill->SetFillAmount(maxFuel > 0 ? movement->GetJetpackFuelLeft() / maxFuel : 0);
}
