#pragma once
// Lets the level's in-game ad surfaces take a tap only when the tap is not on the game's interface (an
// element on the layer "UI"). The surfaces are collected once, when the holder is first enabled.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/sdk/ingame/InGameAdSurface.h"
#include "engine/ui/EventSystem.h"

class InGameAdsHolder : public engine::Behaviour {
    ENGINE_CLASS(InGameAdsHolder, engine::Behaviour)

  public:
    std::vector<engine::Ref<engine::sdk::InGameAdSurface>> adPlacements;

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    bool _placementsFound = false;
    int _uiLayer = -1;
    std::vector<engine::RaycastResult> _hits;  // reused every tap
};
