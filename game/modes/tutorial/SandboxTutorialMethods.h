#pragma once
// Tutorial-level calls that combine the HUD's controls with the buttons controller, for the level's
// designer-bound event lists.

#include "engine/core/Behaviour.h"

class SandboxTutorialMethods : public engine::Behaviour {
    ENGINE_CLASS(SandboxTutorialMethods, engine::Behaviour)

  public:
    // Only the spawn menu's allies tab stays clickable.
    void SetOnlySpawnMenuAlliesTabClickable();
};
