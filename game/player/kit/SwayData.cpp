/*
 * Registers one stance's two sway references and its inline spring settings under field names.
 */
#include "game/player/kit/SwayData.h"

ENGINE_REGISTER(Vellorin::Skelvane::SwayData, "Vellorin.Skelvane.SwayData") {
    using C = Vellorin::Skelvane::SwayData;
    r.Field("look", &C::look);
    r.Field("movement", &C::movement);
    r.Field("springSettings", &C::springSettings);
}
