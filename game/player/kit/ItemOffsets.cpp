/*
 * Registers the offsets asset, a location and a rotation for each of five poses. The strings are
 * separate from the member names, so renaming a member does not change its registered name.
 */
#include "game/player/kit/ItemOffsets.h"

ENGINE_REGISTER(Vellorin::Skelvane::ItemOffsets, "Vellorin.Skelvane.ItemOffsets") {
    using C = Vellorin::Skelvane::ItemOffsets;
    r.Field("standingLocation", &C::standingLocation);
    r.Field("standingRotation", &C::standingRotation);
    r.Field("aimingLocation", &C::aimingLocation);
    r.Field("aimingRotation", &C::aimingRotation);
    r.Field("runningLocation", &C::runningLocation);
    r.Field("runningRotation", &C::runningRotation);
    r.Field("crouchingLocation", &C::crouchingLocation);
    r.Field("crouchingRotation", &C::crouchingRotation);
    r.Field("actionLocation", &C::actionLocation);
    r.Field("actionRotation", &C::actionRotation);
}
