#pragma once
// Draws the eye to an icon: when played the icon blinks to green and back without end (0.2 s wait, 0.2 s
// to green, then back, on game time); when stopped it gets the colour it had before the first play.

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIImage.h"
#include "game/modes/missions/MyAction.h"

namespace MyMissions {

class HighlightImageAction : public MyAction {
    ENGINE_CLASS(HighlightImageAction, MyAction)

  public:
    static constexpr engine::Color kHighlightColor{0, 1, 0, 1};
    static constexpr float kDelay = 0.2f;
    static constexpr float kDuration = 0.2f;

    engine::Ref<engine::UIImage> _icon;  // content

    void Play() override;
    void Stop() override;

    bool IsBlinking() const { return _blinkSequence.IsActive(); }

  private:
    engine::Color _iconDefaultColor;
    engine::Sequence _blinkSequence;
    bool _isInit = false;
};

}  // namespace MyMissions
