#pragma once
// Dead: the agent is switched off for the moment the toilet has left before it is destroyed.

#include "game/npc/toilet/ToiletState.h"

class DeadToiletState : public ToiletState {
    ENGINE_CLASS(DeadToiletState, ToiletState)

  public:
    void OnStart(StateController* controller) override;
};
