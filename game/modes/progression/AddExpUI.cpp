/*
 * Plays the rise and colour change of an experience label as one tween sequence held in _sequence.
 * Show captures the start values once, resets the label to them and builds a new sequence, whose
 * completion hides the object. Both Show and OnDestroy kill a sequence that may still be running.
 */
#include "game/modes/progression/AddExpUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"

ENGINE_REGISTER(AddExpUI, "AddExpUI") {
    r.Field("expAddedText", &AddExpUI::expAddedText);
    r.Field("flyDistance", &AddExpUI::flyDistance);
    r.Field("flyDuration", &AddExpUI::flyDuration);
    r.Field("textStartColor", &AddExpUI::textStartColor);
    r.Field("textEndColor", &AddExpUI::textEndColor);
    r.Field("startPos", &AddExpUI::startPos);
    r.Field("_isInit", &AddExpUI::_isInit);
    r.Handler("Show", &AddExpUI::Show);
}

void AddExpUI::Show() {
    engine::Text* label = expAddedText.get();
    if (!label) {
        engine::Debug::LogError("AddExpUI {}: no expAddedText label assigned; the gain is not shown",
                                DebugPath());
        return;
    }
    engine::Transform* t = transform();
    // Captured once only: a later show may find the label mid-rise with a half-changed colour,
    // which must not become the new start.
    if (!_isInit) {
        textStartColor = label->color;
        startPos = t->localPosition();
        _isInit = true;
    }
    // A show during a running rise starts over; the old sequence must not hide the object mid-rise.
    _sequence.Kill();
    label->color = textStartColor;
    t->SetLocalPosition(startPos);
    gameObject()->SetActive(true);

    // The completion callback holds a Ref, not this, and checks it before hiding the object.
    engine::Ref<engine::GameObject> self(gameObject());
    _sequence = engine::TweenSequence();
    // The end point builds on the position just reset: from y 1 with flyDistance 2 the label
    // always ends at y 3, however often it is shown.
    _sequence
        .Append(
            engine::TweenLocalMove(t, t->localPosition() + engine::Vector3{0, flyDistance, 0}, flyDuration))
        .Join(engine::TweenColor(label, textEndColor, flyDuration));
    _sequence.SetTarget(engine::TweenTargetOf(this));
    _sequence.OnComplete([self] {
        if (engine::GameObject* go = self.get()) go->SetActive(false);
    });
}

void AddExpUI::OnDestroy() {
    _sequence.Kill();
}
