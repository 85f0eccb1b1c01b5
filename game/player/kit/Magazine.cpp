/*
 * Registers the magazine's capacity and picture with the engine under their field names.
 */
#include "game/player/kit/Magazine.h"

ENGINE_REGISTER(Vellorin::Skelvane::Magazine, "Vellorin.Skelvane.Magazine") {
    r.Field("ammunitionTotal", &Vellorin::Skelvane::Magazine::ammunitionTotal);
    r.Field("sprite", &Vellorin::Skelvane::Magazine::sprite);
}
