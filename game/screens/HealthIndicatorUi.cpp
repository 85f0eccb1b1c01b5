/*
 * Keeps a slider in step with a health controller between enable and disable. The controller found
 * at enable is held in _utilizedHealth, so disable unsubscribes from that same one even if
 * Health() would name another by then. Both events end in UpdateHealth, which sets fill and text
 * together.
 */
#include "game/screens/HealthIndicatorUi.h"

#include "game/screens/HealthText.h"

ENGINE_REGISTER(HealthIndicatorUi, "HealthIndicatorUi") {}

void HealthIndicatorUi::OnEnable() {
    _utilizedHealth = engine::Ref<HealthController>(Health());
    if (!_utilizedHealth) return;
    _utilizedHealth->HealthChangedEvent.Add(this, &HealthIndicatorUi::UpdateHealth);
    _utilizedHealth->ResetEvent.Add(this, &HealthIndicatorUi::OnReset);
    // Draws the present values at once instead of waiting for the next change.
    UpdateHealth(_utilizedHealth->Hp(), _utilizedHealth->MaxHp());
}

void HealthIndicatorUi::OnDisable() {
    if (!_utilizedHealth) return;
    _utilizedHealth->HealthChangedEvent.Remove(this, &HealthIndicatorUi::UpdateHealth);
    _utilizedHealth->ResetEvent.Remove(this, &HealthIndicatorUi::OnReset);
}

void HealthIndicatorUi::UpdateHealth(float hp, float maxHp) {
    SetAmount(HealthFraction(hp, maxHp));
    SetText(HealthText(hp, maxHp));
}

void HealthIndicatorUi::OnReset() {
    if (_utilizedHealth) UpdateHealth(_utilizedHealth->Hp(), _utilizedHealth->MaxHp());
}
