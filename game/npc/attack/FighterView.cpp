/*
 * Turns the view's orders into animator parameters. The pose methods all go through SetPose, which
 * writes the whole set of bools each time, while Attack clears the set and then uses a number and
 * a trigger.
 */
#include "game/npc/attack/FighterView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace MyNpc {

// The animator may sit on a child object, and the search repeats until one is found.
engine::Animator* FighterView::Anim() {
    if (!_anim) _anim = gameObject()->GetComponentInChildren<engine::Animator>(false);
    return _anim.operator->();
}

void FighterView::SetPose(const std::string& name) {
    if (!_isInit) {
        // The name fields must not change after this: a new name would match none of the copies
        // taken here, and its pose would turn every bool off.
        _isInit = true;
        _boolParams = {_idleBoolName, _moveBoolName, _combatIdleBoolName, _deathBoolName};
        for (size_t i = 0; i < _boolParams.size(); ++i)
            _boolIds[i] = engine::Animator::StringToHash(_boolParams[i]);
    }
    // With the default names, Move writes false, true, false, false, so no earlier pose stays on.
    engine::Animator* anim = Anim();
    // A name listed twice is one parameter; both copies compare alike, so it gets one value.
    for (size_t i = 0; i < _boolParams.size(); ++i)
        anim->SetBool(_boolIds[i], _boolParams[i] == name);
}

void FighterView::Move() {
    SetPose(_moveBoolName);
}
void FighterView::Idle() {
    SetPose(_idleBoolName);
}
void FighterView::CombatIdle() {
    SetPose(_combatIdleBoolName);
}
void FighterView::Die() {
    SetPose(_deathBoolName);
}

void FighterView::Attack() {
    static const std::string none;
    SetPose(none);
    engine::Animator* anim = Anim();
    // The number is set before the trigger, so it is already in place when the attack transition
    // starts.
    anim->SetInteger(_attackIdName, engine::Random::Range(0, _attackAnimationsCount));
    anim->SetTrigger(_attackTriggerName);
}

}  // namespace MyNpc

ENGINE_REGISTER(MyNpc::FighterView, "MyNpc.FighterView") {
    using C = MyNpc::FighterView;
    r.Field("_idleBoolName", &C::_idleBoolName);
    r.Field("_moveBoolName", &C::_moveBoolName);
    r.Field("_combatIdleBoolName", &C::_combatIdleBoolName);
    r.Field("_deathBoolName", &C::_deathBoolName);
    r.Field("_attackTriggerName", &C::_attackTriggerName);
    r.Field("_attackIdName", &C::_attackIdName);
    r.Field("_attackAnimationsCount", &C::_attackAnimationsCount);
}
