/*
 * Registers the grip component with its sprite as the only field.
 */
#include "game/player/kit/Grip.h"

ENGINE_REGISTER(Vellorin::Skelvane::Grip, "Vellorin.Skelvane.Grip") {
    r.Field("sprite", &Vellorin::Skelvane::Grip::sprite);
}
