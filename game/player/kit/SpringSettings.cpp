/*
 * Binds the spring's four tuning values to field names; the initialisers in the struct supply the
 * values they start from.
 */
#include "game/player/kit/SpringSettings.h"

ENGINE_REGISTER_RECORD(Vellorin::Skelvane::SpringSettings, "Vellorin.Skelvane.SpringSettings") {
    r.Field("damping", &Vellorin::Skelvane::SpringSettings::damping);
    r.Field("stiffness", &Vellorin::Skelvane::SpringSettings::stiffness);
    r.Field("mass", &Vellorin::Skelvane::SpringSettings::mass);
    r.Field("speed", &Vellorin::Skelvane::SpringSettings::speed);
}
