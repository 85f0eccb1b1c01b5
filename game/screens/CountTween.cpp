/*
 * Keeps each target in _lastCount, even when there is no label, as the start of the next roll.
 */
#include "game/screens/CountTween.h"

#include <string>

#include "engine/tween/Tweens.h"

void CountTween::RollTo(engine::Text* label, int target, float duration) {
    _countAnimationTween.Kill(false);
    const int from = _lastCount;
    _lastCount = target;
    if (!label) return;
    // Held by the setter so that a label destroyed mid-roll is skipped.
    engine::Ref<engine::Text> ref(label);
    _countAnimationTween = engine::TweenTo<int>(
        label, [from] { return from; },
        [ref](int value) {
            if (ref) ref->SetText(std::to_string(value));
        },
        target, duration);
}
