/*
 * Clicks, setters and start-up share one path, Set, which keeps the graphic's enabled flag equal
 * to isOn_.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

ENGINE_REGISTER(Toggle, "Toggle") {
    r.Field("isOn", &Toggle::isOn_);
    r.Field("graphic", &Toggle::graphic);
    r.Field("onValueChanged", &Toggle::onValueChanged);
    r.Handler("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::Awake() {
    Selectable::Awake();
    Set(isOn_, false);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::Set(bool on, bool notify) {
    bool changed = on != isOn_;
    isOn_ = on;
    if (Graphic* g = graphic.get()) g->SetEnabled(on);
    // Raised last, so listeners see the new state and graphic; setting the same value again stays
    // silent.
    if (changed && notify) onValueChanged.Invoke(isOn_);
}

}  // namespace engine
