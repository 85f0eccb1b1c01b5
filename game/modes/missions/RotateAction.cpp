#include "game/modes/missions/RotateAction.h"

#include "engine/math/Quaternion.h"
#include "engine/tween/Tweens.h"

namespace MyMissions {

ENGINE_REGISTER(RotateAction, "MyMissions.RotateAction") {
    r.Field("_target", &RotateAction::_target);
    r.Field("_localRotation", &RotateAction::_localRotation);
    r.Field("_animTime", &RotateAction::_animTime);
}

void RotateAction::Play() {
    _defaultRotation = _target->localEulerAngles();
    TurnTo(_localRotation);
}

void RotateAction::Stop() {
    if (IgnoreStop) return;
    TurnTo(_defaultRotation);
}

void RotateAction::TurnTo(engine::Vector3 euler) {
    // Only one turn at a time, so a stop during the play's turn is not fought by it.
    _tween.Kill();
    _tween = engine::TweenLocalRotate(_target.operator->(), engine::Quaternion::Euler(euler), _animTime);
}

}  // namespace MyMissions
