#pragma once
// The jetpack fuel bar of the human player. It shows the fuel of the current player controller's movement
// and sets itself up again whenever a new controller registers with the locator. An infinite jetpack
// hides the bar unless the content asks to show it anyway.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIImage.h"
#include "game/player/kit/Movement.h"

class JetpackUi : public engine::Behaviour {
    ENGINE_CLASS(JetpackUi, engine::Behaviour)

  public:
    // Content.
    bool showFuelIndicatorIfInfiniteFuel = false;
    engine::Ref<engine::UIImage> fuelFillImageIndicator;

    // Fill = fuel left / maximum fuel of the followed movement; empty for a maximum of 0 or less.
    void UpdateUi();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    // Also the locator's update step: finds the movement to follow and shows the bar when it can.
    void Initialize();
    void StopFollowingMovement();

    engine::Ref<Vellorin::Skelvane::Movement> _utilizedMovement;
    bool _subscribedToPlayerControllerUpdates = false;
};
