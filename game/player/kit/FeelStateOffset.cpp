/*
 * Registers the stance offset, in which location and rotation each have their own spring settings
 * and so can settle differently.
 */
#include "game/player/kit/FeelStateOffset.h"

ENGINE_REGISTER(Vellorin::Skelvane::FeelStateOffset, "Vellorin.Skelvane.FeelStateOffset") {
    using C = Vellorin::Skelvane::FeelStateOffset;
    r.Field("offsetLocation", &C::offsetLocation);
    r.Field("springSettingsLocation", &C::springSettingsLocation);
    r.Field("offsetRotation", &C::offsetRotation);
    r.Field("springSettingsRotation", &C::springSettingsRotation);
}
