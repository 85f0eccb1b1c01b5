#pragma once
// Lets the wand spawn only the item a tutorial step expects: every selection switches the wand's spawning
// on for that item and off for any other. Works whatever its own toggle state.

#include "engine/core/Ref.h"
#include "game/core/state/AToggleableEnabled.h"
#include "game/modes/sandbox/SpawnMeInfo.h"
#include "game/player/wand/MagicWand.h"
#include "game/player/wand/MagicWandController.h"

class AllowSpawnIfSelectedRightAgent : public AToggleableEnabled {
    ENGINE_CLASS(AllowSpawnIfSelectedRightAgent, AToggleableEnabled)

  public:
    // Content.
    engine::Ref<MagicWand> wand;
    engine::Ref<MagicWandController> wandController;
    engine::Ref<SpawnMeInfo> expectedSpawnMe;

  protected:
    void FirstFrameStep() override;

  private:
    void OnSpawnMeSwitched(SpawnMeInfo* selected);
};
