#pragma once
// Dead: the agent is switched off, and the nextbot stays so until its next Init.

#include "game/npc/nextbot/NextbotState.h"

class DeadNextbotState : public NextbotState {
    ENGINE_CLASS(DeadNextbotState, NextbotState)

  public:
    void OnStart(StateController* controller) override;
};
