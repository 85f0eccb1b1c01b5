#pragma once
// The health bar of the human player: follows the current PlayerController's health from each enable.

#include "game/screens/HealthIndicatorUi.h"

class PlayerHealthIndicator : public HealthIndicatorUi {
    ENGINE_CLASS(PlayerHealthIndicator, HealthIndicatorUi)

  protected:
    HealthController* Health() override;
};
