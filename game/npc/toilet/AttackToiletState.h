#pragma once
// One strike at the attack's current target; the strike ends at once, and with it the state: the attack
// target is cleared and the toilet goes back to idle.

#include "game/npc/toilet/ToiletState.h"

class AttackToiletState : public ToiletState {
    ENGINE_CLASS(AttackToiletState, ToiletState)

  public:
    void OnStart(StateController* controller) override;

  private:
    void OnAttackEnd();
};
