#pragma once
// Asks for an interstitial ad at a placement when played, with no requester waiting for it.

#include "game/modes/missions/MyAction.h"
#include "game/services/ads/AdPlacement.h"

namespace MyMissions {

class AdAction : public MyAction {
    ENGINE_CLASS(AdAction, MyAction)

  public:
    AdPlacement _adPlacement = AdPlacement::Undefined;  // content

    void Play() override;
};

}  // namespace MyMissions
