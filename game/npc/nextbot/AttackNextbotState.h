#pragma once
// One strike at the attack's current target; the strike ends at once, and with it the state: back to
// idle, with the attack target cleared.

#include "game/npc/nextbot/NextbotState.h"

class AttackNextbotState : public NextbotState {
    ENGINE_CLASS(AttackNextbotState, NextbotState)

  public:
    void OnStart(StateController* controller) override;

  private:
    void OnAttackEnd();
};
