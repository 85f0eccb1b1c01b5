#pragma once
// The siege screen's part of a loss: the revive offer, then the siege death panel when the player
// declines it or lets its countdown run out. Taking the revive brings the base and the player back.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/modes/siege/SiegeGameStateManager.h"

class UniversalRevivePanel;

class SiegeLoseUi : public engine::Behaviour {
    ENGINE_CLASS(SiegeLoseUi, engine::Behaviour)

  public:
    // Content: the object holding the siege death panel.
    engine::Ref<engine::GameObject> restartPanel;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void HandleGameLost();
    void HandleReviveDeclined();
    void HandleReviveCounted();
    void HandleReviveHidden();
    void Listen(UniversalRevivePanel& panel, bool listen);

    engine::Ref<SiegeGameStateManager> _stateManager;
};
