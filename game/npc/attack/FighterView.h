#pragma once
// A fighter's animator: one of four pose bools (idle, run, guard, dying) is on at a time, and each attack
// clears them all, picks one of the attack animations at random and fires the attack trigger.

#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "game/npc/attack/View.h"

namespace MyNpc {

class FighterView : public View {
    ENGINE_CLASS(FighterView, View)

  public:
    // Content: the animator's parameter names.
    std::string _idleBoolName = "Idle";
    std::string _moveBoolName = "Move";
    std::string _combatIdleBoolName = "CombatIdle";
    std::string _deathBoolName = "Death";
    std::string _attackTriggerName = "Attack";
    std::string _attackIdName = "AttackID";
    int _attackAnimationsCount = 6;

    void Move() override;
    void Attack() override;
    void Die() override;
    void Idle() override;
    virtual void CombatIdle();

  protected:
    engine::Animator* Anim();

  private:
    // Turns on the pose bool named `name` and every other one off (all off for a name not in the set).
    void SetPose(const std::string& name);

    engine::Ref<engine::Animator> _anim;
    // The four pose bool names with their animator ids, filled on first use (the content's names are
    // read then, not at every call).
    std::array<std::string, 4> _boolParams;
    std::array<int32_t, 4> _boolIds{};
    bool _isInit = false;
};

}  // namespace MyNpc
