#pragma once
// A health bar that follows whichever health controller its subclass names: picked up when the bar is
// enabled, followed until it is disabled. A bar enabled before its source exists shows nothing until it
// is enabled again.

#include "engine/core/Ref.h"
#include "game/core/combat/HealthController.h"
#include "game/core/ui/MySlider.h"

class HealthIndicatorUi : public MySlider {
    ENGINE_CLASS(HealthIndicatorUi, MySlider)

  public:
    void UpdateHealth(float hp, float maxHp);
    void OnReset();

  protected:
    // The controller to show, looked up at every enable.
    virtual HealthController* Health() = 0;

    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<HealthController> _utilizedHealth;
};
