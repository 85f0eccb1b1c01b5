/*
 * Registers the provider, which binds no content fields of its own.
 */
#include "game/modes/siege/SiegeLevelRewardUiSlotsProvider.h"

ENGINE_REGISTER(SiegeLevelRewardUiSlotsProvider, "SiegeLevelRewardUiSlotsProvider") {}
