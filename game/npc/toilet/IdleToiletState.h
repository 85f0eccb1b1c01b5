#pragma once
// Waiting: as soon as the attack finds a chaseable target, the toilet starts chasing.

#include "game/npc/toilet/ToiletState.h"

class IdleToiletState : public ToiletState {
    ENGINE_CLASS(IdleToiletState, ToiletState)

  protected:
    void Update() override;
};
