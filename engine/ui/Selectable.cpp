/*
 * Tracks hover and press from pointer events and fades a graphic's tint to match. The event
 * handlers only set flags; Update derives the state from them and the interactable switches,
 * compares it with the one last shown and starts a fade through ApplyState when they differ.
 * Because the state is polled, a canvas group switched off above the control is noticed without
 * any event.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

ENGINE_REGISTER_RECORD(ColorBlock, "ColorBlock") {
    r.Field("normalColor", &ColorBlock::normalColor);
    r.Field("highlightedColor", &ColorBlock::highlightedColor);
    r.Field("pressedColor", &ColorBlock::pressedColor);
    r.Field("disabledColor", &ColorBlock::disabledColor);
    r.Field("colorMultiplier", &ColorBlock::colorMultiplier);
    r.Field("fadeDuration", &ColorBlock::fadeDuration);
}

ENGINE_REGISTER(Selectable, "Selectable") {
    r.Field("interactable", &Selectable::interactable_);
    r.Field("targetGraphic", &Selectable::targetGraphic);
    r.Field("colors", &Selectable::colors);
    r.Handler("SetInteractable", &Selectable::SetInteractable);
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::For(transform()).interactable;
}

SelectionState Selectable::currentSelectionState() const {
    // The order is the priority: a disabled control looks disabled even while pressed, and a
    // pressed one hides its hover.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pressed_) return SelectionState::Pressed;
    if (hovered_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Graphic* Selectable::graphic() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return GetComponent<Graphic>();
}

void Selectable::Awake() {
    shown_ = currentSelectionState();
}

void Selectable::OnEnable() {
    // Snaps to the state's colour, so a control that has just been enabled does not fade in from
    // the white left by OnDisable.
    ApplyState(true);
}

void Selectable::OnDisable() {
    // Forgets the pointer, since a flag left set would show as hovered or pressed on the next
    // enable.
    hovered_ = pressed_ = false;
    if (Graphic* g = graphic()) g->SetTint(Color::white());
}

void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
}
void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
}
void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) pressed_ = true;
}
void Selectable::OnPointerUp(PointerEventData&) {
    // Clears without checking interactable, so a press that ends after the control was disabled
    // does not stay stuck.
    pressed_ = false;
}

void Selectable::Update() {
    if (currentSelectionState() != shown_) ApplyState(false);
    Graphic* g = graphic();
    if (!g || fadeTime_ >= fadeDuration_) return;
    // Unscaled time keeps fades running while game time is paused. With a duration of 0.1, a first
    // frame of 0.02 seconds shows a fifth of the way.
    fadeTime_ += Time::unscaledDeltaTime();
    g->SetTint(Color::Lerp(fadeFrom_, fadeTo_, fadeDuration_ > 0 ? fadeTime_ / fadeDuration_ : 1));
}

void Selectable::ApplyState(bool instant) {
    // Recorded before the graphic is looked up, so a control without one does not come back here
    // every frame.
    shown_ = currentSelectionState();
    Color target;
    switch (shown_) {
        case SelectionState::Normal:
            target = colors.normalColor;
            break;
        case SelectionState::Highlighted:
            target = colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            target = colors.pressedColor;
            break;
        case SelectionState::Disabled:
            target = colors.disabledColor;
            break;
    }
    target = target * colors.colorMultiplier;
    Graphic* g = graphic();
    if (!g) return;
    // Starting from the tint on screen lets a state change in mid-fade continue without a jump.
    fadeFrom_ = g->tint();
    fadeTo_ = target;
    fadeTime_ = 0;
    fadeDuration_ = instant ? 0 : colors.fadeDuration;
    if (fadeDuration_ <= 0) g->SetTint(target);
}

}  // namespace engine
