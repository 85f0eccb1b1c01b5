/*
 * Registers the banner list under its field name; no hiding is done here.
 */
#include "game/services/ads/HideInGameAds.h"

ENGINE_REGISTER(HideInGameAds, "HideInGameAds") {
    r.Field("_inGameAdBanners", &HideInGameAds::_inGameAdBanners);
}
