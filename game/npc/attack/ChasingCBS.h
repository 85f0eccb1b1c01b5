#pragma once
// Running at the nearest target of the other side, whichever that is this frame, and attacking it once it
// is within reach and the attack is ready.

#include "engine/core/Ref.h"
#include "game/npc/attack/CombatBehaviourStateBase.h"

class CombatTarget;

namespace MyNpc {

class ChasingCBS : public CombatBehaviourStateBase {
    ENGINE_CLASS(ChasingCBS, CombatBehaviourStateBase)

  public:
    void OnStart(StateController* controller) override;
    void OnEnd() override;

  protected:
    void Update() override;

  private:
    engine::Ref<CombatTarget> _target;
};

}  // namespace MyNpc
