/*
 * Registers the sway of one input axis: a curve list with its multiplier for location, and a
 * separate pair for rotation.
 */
#include "game/player/kit/SwayDirection.h"

#include "engine/anim/AnimationCurveField.h"

ENGINE_REGISTER_RECORD(Vellorin::Skelvane::SwayDirection, "Vellorin.Skelvane.SwayDirection") {
    using C = Vellorin::Skelvane::SwayDirection;
    r.Field("locationMultiplier", &C::locationMultiplier);
    r.Field("locationCurves", &C::locationCurves);
    r.Field("rotationMultiplier", &C::rotationMultiplier);
    r.Field("rotationCurves", &C::rotationCurves);
}
