#pragma once
// Turns a part (a door, a lever) to a local rotation when played, the short way round over _animTime
// seconds of game time, and back to the rotation it had when last played when stopped.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/modes/missions/MyAction.h"

namespace MyMissions {

class RotateAction : public MyAction {
    ENGINE_CLASS(RotateAction, MyAction)

  public:
    // Content.
    engine::Ref<engine::Transform> _target;
    engine::Vector3 _localRotation;  // Euler degrees
    float _animTime = 0;             // seconds

    void Play() override;
    void Stop() override;

    // The local rotation remembered by the last play, Euler degrees in [0, 360).
    engine::Vector3 DefaultRotation() const { return _defaultRotation; }

  private:
    void TurnTo(engine::Vector3 euler);

    engine::Vector3 _defaultRotation;
    engine::Tween _tween;
};

}  // namespace MyMissions
