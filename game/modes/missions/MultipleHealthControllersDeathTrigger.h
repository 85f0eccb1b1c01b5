#pragma once
// Counts the deaths of a list of health controllers and fires once as many have died as the list holds
// (and on every further death, unless disposable). OnUpdated follows every counted death.

#include <vector>

#include "engine/core/Ref.h"
#include "game/core/combat/HealthController.h"
#include "game/modes/missions/MyTrigger.h"

namespace MyMissions {

class MultipleHealthControllersDeathTrigger : public MyTrigger {
    ENGINE_CLASS(MultipleHealthControllersDeathTrigger, MyTrigger)

  public:
    std::vector<engine::Ref<HealthController>> healthControllers;  // content

    int GetRequiredDeaths() const { return int(healthControllers.size()); }
    int GetRecordedDeaths() const { return _recordedDeaths; }

  protected:
    void Init() override;

  private:
    void OnDeath();

    int _recordedDeaths = 0;
};

}  // namespace MyMissions
