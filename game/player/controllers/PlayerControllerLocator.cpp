/*
 * Keeps one locator alive across scene loads and passes on the player controller handed to it.
 * Awake claims Instance, SetPlayerController stores the controller and then raises OnUpdated, and
 * OnDestroy gives Instance up.
 */
#include "game/player/controllers/PlayerControllerLocator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/StaticReset.h"
#include "game/player/controllers/PlayerController.h"

engine::Ref<PlayerControllerLocator> PlayerControllerLocator::Instance;

ENGINE_ON_TEST_RESET() {
    PlayerControllerLocator::Instance.reset();
}

ENGINE_REGISTER(PlayerControllerLocator, "PlayerControllerLocator") {
    r.Handler("SetPlayerController", &PlayerControllerLocator::SetPlayerController);
}

void PlayerControllerLocator::Awake() {
    if (Instance && Instance.get() != this) {
        engine::Destroy(this);
        return;
    }
    Instance = this;
    transform()->SetParent(nullptr, true);
    engine::DontDestroyOnLoad(gameObject());
}

void PlayerControllerLocator::OnDestroy() {
    // A duplicate turned away in Awake must not clear the Instance that the first locator holds.
    if (Instance.get() == this) Instance.reset();
}

void PlayerControllerLocator::SetPlayerController(PlayerController* playerController) {
    if (!playerController) return;
    _playerControllerInstance = playerController;
    // Raised after the store, so a listener that calls GetPlayerController already gets the new
    // controller.
    OnUpdated.Invoke();
}
