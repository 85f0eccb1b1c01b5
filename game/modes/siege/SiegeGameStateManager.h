#pragma once
// Turns the siege base's destruction into the loss of the siege, and brings both the base and the player
// back when the player takes the revive.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/modes/siege/SiegeBase.h"

class SiegeGameStateManager : public engine::Behaviour {
    ENGINE_CLASS(SiegeGameStateManager, engine::Behaviour)

  public:
    static engine::Ref<SiegeGameStateManager> Instance;

    engine::Event<> OnGameLostEvent;

    // Content.
    engine::Ref<SiegeBase> siegeBase;

    // The base whole and alive again, the player back at the start.
    void Revive();

  protected:
    void Awake() override;

  private:
    void HandleBaseDestroyed();
};
