#pragma once
// Fires when the allies tab of the spawn menu is clicked. The button belongs to the heads-up panel, which
// outlives the level, so the click listener is removed when the trigger is destroyed.

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/modes/missions/MyTrigger.h"

namespace MyMissions {

class Tutorial4_SpawnMenuAlliesTabButtonPressTrigger : public MyTrigger {
    ENGINE_CLASS(Tutorial4_SpawnMenuAlliesTabButtonPressTrigger, MyTrigger)

  protected:
    void Init() override;
    void OnDestroy() override;

  private:
    void OnClick() { Activate(); }

    engine::Ref<engine::Button> _listenedButton;
};

}  // namespace MyMissions
