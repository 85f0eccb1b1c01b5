/*
 * Exposes the multiplier, spring and curves of the position half and the rotation half to the
 * engine, each under a name equal to its member's.
 */
#include "game/player/kit/ACurves.h"

#include "engine/anim/AnimationCurveField.h"

ENGINE_REGISTER(Vellorin::Skelvane::ACurves, "Vellorin.Skelvane.ACurves") {
    using C = Vellorin::Skelvane::ACurves;
    r.Field("locationMultiplier", &C::locationMultiplier);
    r.Field("locationSpring", &C::locationSpring);
    r.Field("locationCurves", &C::locationCurves);
    r.Field("rotationMultiplier", &C::rotationMultiplier);
    r.Field("rotationSpring", &C::rotationSpring);
    r.Field("rotationCurves", &C::rotationCurves);
}
