#pragma once
// A volume that hurts tagged objects once per entry (no cooldown; staying inside does nothing more), then
// raises its designer-bound event.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/EventList.h"
#include "engine/core/GameObject.h"

class DamageTrigger : public engine::Behaviour {
    ENGINE_CLASS(DamageTrigger, engine::Behaviour)

  public:
    // Content.
    std::vector<std::string> _tags;  // tags of the objects it hurts
    float _damage = 10;              // per entry
    engine::EventList<> onDamageEvent;
    bool isPlayer = false;  // the trigger belongs to the player

    // An object entered the volume: a tagged object with a DamageHandler takes _damage, then the event is
    // raised. Others are left alone.
    void HurtEntered(engine::GameObject* entered);
};
