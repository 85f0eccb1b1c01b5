#pragma once
// Waiting: as soon as the attack finds a chaseable target, the nextbot starts chasing.

#include "game/npc/nextbot/NextbotState.h"

class IdleNextbotState : public NextbotState {
    ENGINE_CLASS(IdleNextbotState, NextbotState)

  protected:
    void Update() override;
};
