/*
 * Passes the configured placement straight to the ads manager, whose instance must exist when the
 * action plays.
 */
#include "game/modes/missions/AdAction.h"

#include "game/services/ads/AdsManager.h"

namespace MyMissions {

ENGINE_REGISTER(AdAction, "MyMissions.AdAction") {
    r.Field("_adPlacement", &AdAction::_adPlacement);
}

void AdAction::Play() {
    AdsManager::Instance->ShowInterstitial(_adPlacement, nullptr);
}

}  // namespace MyMissions
