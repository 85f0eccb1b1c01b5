/*
 * Registers the component under its name, with no fields or handlers.
 */
#include "game/core/NewBehaviourScript.h"

ENGINE_REGISTER(NewBehaviourScript, "NewBehaviourScript") {}
