#pragma once
// The siege base as a wand target: while the player holds it with the wand it heals at a steady rate of
// game time, so healing stops while the game is paused.

#include "engine/core/Ref.h"
#include "game/core/combat/HealthController.h"
#include "game/player/wand/WandMe.h"

class SiegeBaseWandMe : public WandMe {
    ENGINE_CLASS(SiegeBaseWandMe, WandMe)

  public:
    // Content.
    engine::Ref<HealthController> baseHealth;
    float healSpeedWhileGrab = 5;  // hit points per second

    bool IsHealing() const { return _isHealing; }

    void OnGrab() override;
    void OnRelease() override;

  protected:
    void Update() override;

  private:
    bool _isHealing = false;
};
