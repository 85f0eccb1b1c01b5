#pragma once
// A siege reward that raises the cap on allied units.

#include "game/modes/siege/SiegeReward.h"

class NumberOfUnitsReward : public SiegeReward {
    ENGINE_CLASS(NumberOfUnitsReward, SiegeReward)

  public:
    // Content.
    int increaseNumberOfUnitsBy = 1;

  protected:
    void ReceiveReward() override;
};
