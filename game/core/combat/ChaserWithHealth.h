#pragma once
// A chaser that also ends when its own hit-point pool dies (it raises both end events then, as on
// destruction). It listens to the pool only while enabled.

#include "engine/core/Ref.h"
#include "game/core/combat/Chaser.h"
#include "game/core/combat/HealthController.h"

class ChaserWithHealth : public Chaser {
    ENGINE_CLASS(ChaserWithHealth, Chaser)

  public:
    engine::Ref<HealthController> healthController;  // content

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnPoolDeath() { RaiseEnd(); }
};
