/*
 * Registers the lowering pose's spring settings and two offsets with the engine under their field
 * names.
 */
#include "game/player/kit/LowerData.h"

ENGINE_REGISTER(Vellorin::Skelvane::LowerData, "Vellorin.Skelvane.LowerData") {
    using C = Vellorin::Skelvane::LowerData;
    r.Field("interpolation", &C::interpolation);
    r.Field("locationOffset", &C::locationOffset);
    r.Field("rotationOffset", &C::rotationOffset);
}
