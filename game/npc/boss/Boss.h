#pragma once
// What a boss level needs to know of its boss: a name for the HUD, its hit points and the pause switch
// its cage holds while it waits.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/combat/HealthController.h"
#include "game/core/pause/PauseObject.h"

class Boss : public engine::Component {
    ENGINE_CLASS(Boss, engine::Component)

  public:
    // Content.
    std::string bossName;
    engine::Ref<HealthController> healthController;
    engine::Ref<PauseObject> bossPause;

    const std::string& GetBossName() const { return bossName; }
    HealthController* GetHealthController() const { return healthController.get(); }
    PauseObject* GetBossPause() const { return bossPause.get(); }
};
