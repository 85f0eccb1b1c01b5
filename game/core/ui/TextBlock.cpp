/*
 * Shows a composed text on a label and runs the timers and colour tweens around it. Each Show
 * resets the label's colour before it sets the text, and the timed form builds on the plain one,
 * then adds a routine that hides the block and, on request, a fade. Colour changes all go through
 * tweens linked to the label, which is how a later Show can find and end them.
 */
#include "game/core/ui/TextBlock.h"

#include "engine/log/Debug.h"
#include "engine/tween/Tweens.h"
#include "game/core/localization/LocalizationManager.h"

ENGINE_REGISTER(TextBlock, "TextBlock") {
    r.Field("_text", &TextBlock::_text);
    r.Field("_prefixLocKey", &TextBlock::_prefixLocKey);
    r.Field("_postfixLocKey", &TextBlock::_postfixLocKey);
    r.Handler("Show", &TextBlock::ShowText);
    r.Handler("UpdateText", &TextBlock::UpdateText);
    r.Handler("Hide", &TextBlock::Hide);
    r.Handler("Blink", &TextBlock::Blink);
}

engine::Text* TextBlock::Label() const {
    engine::Text* label = _text.get();
    if (!label) engine::Debug::LogError("TextBlock {} has no text label assigned", DebugPath());
    return label;
}

void TextBlock::Show(const std::string& text, bool blink) {
    engine::Text* label = Label();
    if (!label) return;
    if (!_isInit) {
        // Read on the first show only: a later show may find the label part-way through a fade or
        // blink, and that tint would become the default.
        _isInit = true;
        _defaultColor = label->color;
    }
    // Only this block tweens its label (fades and blinks), so every tween linked to the label is one of
    // ours and ends here without jumping to its end.
    engine::KillTweens(label);
    label->color = _defaultColor;
    label->SetText(Compose(text));
    gameObject()->SetActive(true);
    if (blink) Blink();
}

void TextBlock::Show(const std::string& text, float showTimeSec, bool isRealtime, bool fade) {
    Show(text, false);
    // Read directly, not through Label(), because the Show above has already logged a missing
    // label.
    engine::Text* label = _text.get();
    if (!label) return;
    // Drops the hide of an earlier timed show, which would otherwise cut this one short.
    StopAllRoutines();
    StartRoutine(HideAfter(showTimeSec));
    if (!fade) return;
    engine::Color transparent = label->color;
    transparent.a = 0;
    // For 4 s the label stays solid for 2 s and fades over the next 2 s, reaching zero alpha as
    // the hide falls due. On the game clock a pause holds the fade, while the hide goes on
    // counting real time.
    engine::TweenField<engine::Graphic>(label, &engine::Graphic::color, transparent, showTimeSec / 2)
        .SetDelay(showTimeSec / 2)
        .SetUpdate(isRealtime ? engine::TweenClock::Real : engine::TweenClock::Game);
}

void TextBlock::UpdateText(const std::string& text) {
    if (engine::Text* label = Label()) label->SetText(Compose(text));
}

void TextBlock::Hide() {
    // Tweens on the label are not ended here; the next Show kills them and restores the colour.
    gameObject()->SetActive(false);
}

void TextBlock::Blink() {
    engine::Text* label = Label();
    if (!label) return;
    engine::Tween toGreen =
        engine::TweenField<engine::Graphic>(label, &engine::Graphic::color, kBlinkColor, kBlinkPeriod / 2)
            .SetDelay(kBlinkPeriod / 2);
    // One loop is a 0.2 s delay plus a 0.2 s change, so ten take 4 s. Yoyo plays every second loop
    // backwards, so the even count ends on the starting colour. The target on the sequence lets
    // KillTweens in Show find it.
    engine::TweenSequence()
        .Append(toGreen)
        .SetLoops(kBlinkLoops, engine::LoopType::Yoyo)
        .SetTarget(engine::TweenTargetOf(label));
}

// Each space belongs to its key: a prefix word "Level" with text "3" gives "Level 3", and with
// both keys empty the text comes back unchanged.
std::string TextBlock::Compose(const std::string& text) const {
    std::string out;
    if (!_prefixLocKey.empty()) {
        out += LocalizationManager::GetText(_prefixLocKey);
        out += ' ';
    }
    out += text;
    if (!_postfixLocKey.empty()) {
        out += ' ';
        out += LocalizationManager::GetText(_postfixLocKey);
    }
    return out;
}

engine::Routine TextBlock::HideAfter(float seconds) {
    co_await engine::WaitForSecondsRealtime{seconds};
    Hide();
}
