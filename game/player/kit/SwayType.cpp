/*
 * Registers the separate horizontal and vertical sway directions of one input.
 */
#include "game/player/kit/SwayType.h"

ENGINE_REGISTER(Vellorin::Skelvane::SwayType, "Vellorin.Skelvane.SwayType") {
    using C = Vellorin::Skelvane::SwayType;
    r.Field("horizontal", &C::horizontal);
    r.Field("vertical", &C::vertical);
}
