/*
 * Registers the recoil settings, a multiplier and a curve set for each of the two stances, by
 * field name.
 */
#include "game/player/kit/RecoilData.h"

ENGINE_REGISTER(Vellorin::Skelvane::RecoilData, "Vellorin.Skelvane.RecoilData") {
    using C = Vellorin::Skelvane::RecoilData;
    r.Field("standingStateMultiplier", &C::standingStateMultiplier);
    r.Field("standingState", &C::standingState);
    r.Field("aimingStateMultiplier", &C::aimingStateMultiplier);
    r.Field("aimingState", &C::aimingState);
}
