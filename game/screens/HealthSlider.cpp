/*
 * Drives a child slider from one assigned health controller and shows or hides the view around it.
 * Start subscribes and draws the first values; from then on each health change redraws the bar,
 * and the death event hides it.
 */
#include "game/screens/HealthSlider.h"

#include "engine/log/Debug.h"
#include "game/screens/HealthText.h"

ENGINE_REGISTER(HealthSlider, "HealthSlider") {
    r.Field("_view", &HealthSlider::_view);
    r.Field("_healthController", &HealthSlider::_healthController);
    r.Field("_hideFull", &HealthSlider::_hideFull);
    r.Handler("Enable", &HealthSlider::Enable);
}

void HealthSlider::Start() {
    if (!_healthController) {
        engine::Debug::LogError("HealthSlider '{}': no health controller to show", gameObject()->name());
        return;
    }
    _healthController->HealthChangedEvent.Add(this, &HealthSlider::UpdateHealth);
    _healthController->DeathEvent.Add(this, &HealthSlider::HandleDeath);
    UpdateHealth(_healthController->Hp(), _healthController->MaxHp());
    if (_hideFull) Enable(false);
}

MySlider* HealthSlider::Slider() {
    // Found on first use and kept; while none is found, each call searches again.
    if (!_slider) _slider = engine::Ref<MySlider>(GetComponentInChildren<MySlider>(true));
    return _slider.get();
}

void HealthSlider::UpdateHealth(float hp, float maxHp) {
    Enable(true);
    // Runs after the view was switched on, so with _hideFull set 100 of 100 hides the bar and 99
    // of 100 leaves it shown.
    if (hp >= maxHp && _hideFull) Enable(false);
    if (MySlider* slider = Slider()) {
        slider->SetAmount(HealthFraction(hp, maxHp));
        slider->SetText(HealthText(hp, maxHp));
    }
}

void HealthSlider::Enable(bool visible) {
    if (_view) _view->SetActive(visible);
}
