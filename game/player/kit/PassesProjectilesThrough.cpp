/*
 * Registers the marker component, which has no fields to list.
 */
#include "game/player/kit/PassesProjectilesThrough.h"

ENGINE_REGISTER(PassesProjectilesThrough, "PassesProjectilesThrough") {}
