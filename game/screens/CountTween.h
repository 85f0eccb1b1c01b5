#pragma once
// A counter label that rolls from the last target to a new one: the running roll is stopped where it
// stands and the new one starts from the earlier target (not from the shown value).

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

class CountTween {
  public:
    // Rolls `label` from the last target to `target` over `duration` seconds of game time.
    void RollTo(engine::Text* label, int target, float duration);
    int LastCount() const { return _lastCount; }

  private:
    int _lastCount = 0;
    engine::Tween _countAnimationTween;
};
