/*
 * Writes one animator bool from both Play and Stop through SetParameter, with opposite values.
 */
#include "game/modes/missions/EnableAnimatorAction.h"

namespace MyMissions {

ENGINE_REGISTER(EnableAnimatorAction, "MyMissions.EnableAnimatorAction") {
    r.Field("_animator", &EnableAnimatorAction::_animator);
    r.Field("_boolParamName", &EnableAnimatorAction::_boolParamName);
    r.Field("_disable", &EnableAnimatorAction::_disable);
}

void EnableAnimatorAction::Play() {
    SetParameter(!_disable);
}

void EnableAnimatorAction::Stop() {
    if (IgnoreStop) return;
    SetParameter(_disable);
}

void EnableAnimatorAction::SetParameter(bool value) {
    // Zero stands for not hashed yet; after the first use, a changed _boolParamName is no longer
    // picked up.
    if (_hash == 0) _hash = engine::Animator::StringToHash(_boolParamName);
    _animator->SetBool(_hash, value);
}

}  // namespace MyMissions
