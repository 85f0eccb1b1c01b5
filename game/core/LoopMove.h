#pragma once
// Moves its object to an end point and back, over and over, on game time with the default ease.
// `Play` starts the loop from wherever the object is (a second Play restarts it from there); with
// `_playOnStart` it starts on the first frame.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

class LoopMove : public engine::Behaviour {
    ENGINE_CLASS(LoopMove, engine::Behaviour)

  public:
    // Content.
    bool _playOnStart = true;
    float _movePeriodSec = 1.0f;  // seconds one way
    engine::Ref<engine::Transform> _endPoint;

    void Play();
    bool IsPlaying() const { return _move.IsActive(); }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Tween _move;
};
