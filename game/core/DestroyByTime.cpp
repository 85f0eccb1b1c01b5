/*
 * Registers the component's name, with no content fields or handlers.
 */
#include "game/core/DestroyByTime.h"

ENGINE_REGISTER(DestroyByTime, "DestroyByTime") {}
