/*
 * Registers the stance as a record rather than a component, matching how Feel holds its four
 * states by value.
 */
#include "game/player/kit/FeelState.h"

ENGINE_REGISTER_RECORD(Vellorin::Skelvane::FeelState, "Vellorin.Skelvane.FeelState") {
    using C = Vellorin::Skelvane::FeelState;
    r.Field("offset", &C::offset);
    r.Field("swayData", &C::swayData);
    r.Field("jumpingCurves", &C::jumpingCurves);
    r.Field("fallingCurves", &C::fallingCurves);
    r.Field("landingCurves", &C::landingCurves);
}
