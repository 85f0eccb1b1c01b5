#pragma once
// Fires when one health controller dies.

#include "engine/core/Ref.h"
#include "game/core/combat/HealthController.h"
#include "game/modes/missions/MyTrigger.h"

namespace MyMissions {

class HealthControllerDeathTrigger : public MyTrigger {
    ENGINE_CLASS(HealthControllerDeathTrigger, MyTrigger)

  public:
    engine::Ref<HealthController> _healthController;  // content

  protected:
    void Init() override;
};

}  // namespace MyMissions
