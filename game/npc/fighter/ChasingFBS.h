#pragma once
// Running at the nearest target of the other side until it is within reach, then into guard.

#include "engine/core/Ref.h"
#include "game/npc/fighter/FighterBehaviourStateBase.h"

class CombatTarget;

namespace MyNpc {

class ChasingFBS : public FighterBehaviourStateBase {
    ENGINE_CLASS(ChasingFBS, FighterBehaviourStateBase)

  public:
    void OnStart(StateController* controller) override;
    void OnEnd() override;

  protected:
    void Update() override;

  private:
    engine::Ref<CombatTarget> _target;
};

}  // namespace MyNpc
