/*
 * Registers NextbotButton under its name, listing no fields or handlers.
 */
#include "game/screens/NextbotButton.h"

ENGINE_REGISTER(NextbotButton, "NextbotButton") {}
