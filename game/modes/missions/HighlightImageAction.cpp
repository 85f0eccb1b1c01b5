/*
 * Runs an endless colour blink on an icon, with Play building the sequence and Stop killing it and
 * restoring the colour.
 */
#include "game/modes/missions/HighlightImageAction.h"

#include "engine/ui/UITweens.h"

namespace MyMissions {

ENGINE_REGISTER(HighlightImageAction, "MyMissions.HighlightImageAction") {
    r.Field("_icon", &HighlightImageAction::_icon);
}

void HighlightImageAction::Play() {
    engine::UIImage* icon = _icon.operator->();
    // Captured on the first play only: a replay during a blink would read a colour partway to
    // green and keep it as the default.
    if (!_isInit) {
        _iconDefaultColor = icon->color;
        _isInit = true;
    }
    icon->color = _iconDefaultColor;
    // A blink still running would otherwise be lost to Stop and go on for good.
    _blinkSequence.Kill();
    _blinkSequence = engine::TweenSequence();
    _blinkSequence.AppendInterval(kDelay).Append(engine::TweenColor(icon, kHighlightColor, kDuration));
    _blinkSequence.SetLoops(-1, engine::LoopType::Yoyo).SetTarget(engine::TweenTargetOf(icon));
}

void HighlightImageAction::Stop() {
    if (IgnoreStop) return;
    _blinkSequence.Kill();
    if (engine::UIImage* icon = _icon.get()) icon->color = _iconDefaultColor;
}

}  // namespace MyMissions
