#pragma once
// A text label of a screen with optional localized words before and after the text, shown for a while
// (real time), faded out in the second half of that time, or blinked green.
//
// Every show first ends the fades and blinks still running on the label and puts back its colour, so a
// new text is never faded out or tinted by an earlier show.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"

class TextBlock : public engine::Behaviour {
    ENGINE_CLASS(TextBlock, engine::Behaviour)

  public:
    // Content.
    engine::Ref<engine::Text> _text;
    std::string _prefixLocKey;   // empty: none
    std::string _postfixLocKey;  // empty: none

    // The blink: to green and back, 10 times over 4 s of game time.
    static constexpr engine::Color kBlinkColor{0, 1, 0, 1};
    static constexpr float kBlinkPeriod = 0.4f;
    static constexpr int kBlinkLoops = 10;

    void Show(const std::string& text, bool blink = false);
    // Shows the text and hides the block after `showTimeSec` seconds of real time; with `fade` the label
    // fades out during the second half, on real time when `isRealtime`, else on game time.
    void Show(const std::string& text, float showTimeSec, bool isRealtime, bool fade);
    // Changes the text only: visibility, timers and tweens go on.
    void UpdateText(const std::string& text);
    void Hide();
    void Blink();

    // The label's text for `text` with the prefix and postfix keys' localized words.
    std::string Compose(const std::string& text) const;

  private:
    engine::Text* Label() const;
    void ShowText(const std::string& text) { Show(text, false); }
    engine::Routine HideAfter(float seconds);

    engine::Color _defaultColor = engine::Color::white();
    bool _isInit = false;
};
