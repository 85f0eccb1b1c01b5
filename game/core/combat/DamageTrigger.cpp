/*
 * Checks an entering object's tag, then its DamageHandler, and lets that handler decide what
 * becomes of the hit.
 */
#include "game/core/combat/DamageTrigger.h"

#include <algorithm>

#include "game/core/combat/DamageHandler.h"

ENGINE_REGISTER(DamageTrigger, "DamageTrigger") {
    r.Field("_tags", &DamageTrigger::_tags);
    r.Field("_damage", &DamageTrigger::_damage);
    r.Field("onDamageEvent", &DamageTrigger::onDamageEvent);
    r.Field("isPlayer", &DamageTrigger::isPlayer);
}

void DamageTrigger::HurtEntered(engine::GameObject* entered) {
    if (!entered) return;
    // With an empty _tags list none_of is true, so the trigger hurts nothing.
    if (std::none_of(_tags.begin(), _tags.end(),
                     [&](const std::string& tag) { return entered->CompareTag(tag); }))
        return;
    DamageHandler* handler = entered->GetComponent<DamageHandler>();
    if (!handler) return;
    handler->TakeDamage(_damage);
    // Also raised when the handler is off and swallowed the hit.
    onDamageEvent.Invoke();
}
