#pragma once
// The slots of the level-up reward screen.

#include "game/core/pool/SlotsProvider.h"
#include "game/modes/siege/SiegeLevelRewardUiSlot.h"

class SiegeLevelRewardUiSlotsProvider : public SlotsProvider<SiegeLevelRewardUiSlot> {
    ENGINE_CLASS(SiegeLevelRewardUiSlotsProvider, SlotsProvider<SiegeLevelRewardUiSlot>)
};
