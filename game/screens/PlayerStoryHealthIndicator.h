#pragma once
// The health bar of the story player: follows the current PlayerStoryController's health from each enable.

#include "game/screens/HealthIndicatorUi.h"

class PlayerStoryHealthIndicator : public HealthIndicatorUi {
    ENGINE_CLASS(PlayerStoryHealthIndicator, HealthIndicatorUi)

  protected:
    HealthController* Health() override;
};
