/*
 * Plays one endless tween through the handle `_move`: Play kills the old tween before it stores a
 * new one, and OnDestroy kills the last, so at most one loop started here moves the object.
 */
#include "game/core/LoopMove.h"

#include "engine/log/Debug.h"
#include "engine/tween/Tweens.h"

ENGINE_REGISTER(LoopMove, "LoopMove") {
    r.Field("_playOnStart", &LoopMove::_playOnStart);
    r.Field("_movePeriodSec", &LoopMove::_movePeriodSec);
    r.Field("_endPoint", &LoopMove::_endPoint);
    r.Handler("Play", &LoopMove::Play);
}

void LoopMove::Start() {
    if (_playOnStart) Play();
}

void LoopMove::Play() {
    // Comes before the checks, so a Play that fails them still ends the loop that was running.
    _move.Kill();
    engine::Transform* end = _endPoint.get();
    if (!end) {
        engine::Debug::LogWarning("{}: _endPoint is not set; nothing to move to", DebugPath());
        return;
    }
    if (_movePeriodSec <= 0) {
        engine::Debug::LogWarning("{}: _movePeriodSec must be above 0 (is {}); not moving", DebugPath(),
                                  _movePeriodSec);
        return;
    }
    // With a period of 1 second, a full trip out and back takes 2 seconds.
    _move =
        engine::TweenMove(transform(), end->position(), _movePeriodSec).SetLoops(-1, engine::LoopType::Yoyo);
}

void LoopMove::OnDestroy() {
    _move.Kill();
}
