#pragma once
// Running at one target: the first chaseable target found is held for the whole chase, even once it is
// switched off, and only its destruction sends the toilet back to idle. Within reach (the attack distance
// plus the target's radius) the toilet strikes.

#include "engine/core/Ref.h"
#include "game/core/combat/CombatTarget.h"
#include "game/npc/toilet/ToiletState.h"

class ChasingToiletState : public ToiletState {
    ENGINE_CLASS(ChasingToiletState, ToiletState)

  public:
    void OnEnd() override;
    CombatTarget* ChasingTarget() const { return _chasingTarget.get(); }

  protected:
    void Update() override;

  private:
    engine::Ref<CombatTarget> _chasingTarget;
};
