/*
 * Registers the payload class with the engine, exposing no fields or handlers.
 */
#include "game/core/ui/TextPayload.h"

ENGINE_REGISTER(TextPayload, "TextPayload") {}
