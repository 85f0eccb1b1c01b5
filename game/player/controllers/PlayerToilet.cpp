/*
 * Registers the class and exposes Show and Hide as named handlers.
 */
#include "game/player/controllers/PlayerToilet.h"

ENGINE_REGISTER(PlayerToilet, "PlayerToilet") {
    r.Handler("Show", &PlayerToilet::Show);
    r.Handler("Hide", &PlayerToilet::Hide);
}
