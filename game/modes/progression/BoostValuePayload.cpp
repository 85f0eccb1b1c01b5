/*
 * Registers the number payload, whose behaviour is all in its header.
 */
#include "game/modes/progression/BoostValuePayload.h"

ENGINE_REGISTER(BoostValuePayload, "BoostValuePayload") {}
