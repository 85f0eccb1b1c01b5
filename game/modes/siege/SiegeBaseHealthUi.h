#pragma once
// The siege base's health bar on the siege screen.

#include "game/screens/HealthIndicatorUi.h"

class SiegeBaseHealthUi : public HealthIndicatorUi {
    ENGINE_CLASS(SiegeBaseHealthUi, HealthIndicatorUi)

  protected:
    HealthController* Health() override;
};
