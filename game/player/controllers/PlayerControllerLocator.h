#pragma once
// The persistent holder through which screens reach the current player controller and hear when it
// changes. The first locator survives scene loads; later copies remove themselves.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class PlayerController;

class PlayerControllerLocator : public engine::Behaviour {
    ENGINE_CLASS(PlayerControllerLocator, engine::Behaviour)

  public:
    static engine::Ref<PlayerControllerLocator> Instance;

    // Raised after every new controller is stored.
    engine::Event<> OnUpdated;

    PlayerController* GetPlayerController() const { return _playerControllerInstance.get(); }
    // Ignores a missing controller.
    void SetPlayerController(PlayerController* playerController);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    engine::Ref<PlayerController> _playerControllerInstance;
};
