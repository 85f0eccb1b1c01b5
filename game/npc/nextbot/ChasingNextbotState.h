#pragma once
// Running at one target: the first chaseable target found is held for the whole chase (a nearer one does
// not replace it) until it is destroyed or switched off, which sends the nextbot back to idle. Within
// reach (the attack distance plus the target's radius) the nextbot strikes.

#include "engine/core/Ref.h"
#include "game/core/combat/CombatTarget.h"
#include "game/npc/nextbot/NextbotState.h"

class ChasingNextbotState : public NextbotState {
    ENGINE_CLASS(ChasingNextbotState, NextbotState)

  public:
    void OnEnd() override;
    CombatTarget* ChasingTarget() const { return _chasingTarget.get(); }

  protected:
    void Update() override;

  private:
    engine::Ref<CombatTarget> _chasingTarget;
};
