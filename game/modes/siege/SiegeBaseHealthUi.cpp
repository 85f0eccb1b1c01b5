/*
 * Supplies the indicator with the base's health controller, or null while no base is registered.
 */
#include "game/modes/siege/SiegeBaseHealthUi.h"

#include "game/modes/siege/SiegeBase.h"

ENGINE_REGISTER(SiegeBaseHealthUi, "SiegeBaseHealthUi") {}

HealthController* SiegeBaseHealthUi::Health() {
    SiegeBase* base = SiegeBase::Instance.get();
    return base ? base->GetHealthController() : nullptr;
}
