#pragma once
// Wakes a paused object when it is shot: a hit that its switched-off damage handler swallows withdraws the
// pause controller's vote on the object's pause object (another client may still keep it paused).

#include "engine/core/Behaviour.h"
#include "game/core/combat/DamageHandler.h"
#include "game/core/pause/PauseObject.h"

class UnPauseOnDamage : public engine::Behaviour {
    ENGINE_CLASS(UnPauseOnDamage, engine::Behaviour)

  public:
    // Content; either may be left empty and is then found on this object or its children.
    engine::Ref<PauseObject> pauseObject;
    engine::Ref<DamageHandler> damageHandler;

    void HandleDamageWhileDisabled();

  protected:
    void Awake() override;
};
