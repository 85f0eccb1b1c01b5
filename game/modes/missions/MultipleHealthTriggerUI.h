#pragma once
// A task line counting deaths: "recorded/required" of its MultipleHealthControllersDeathTrigger.

#include <string>

#include "game/modes/missions/MultipleHealthControllersDeathTrigger.h"
#include "game/modes/missions/TaskStepTriggerUI.h"

namespace MyMissions {

class MultipleHealthTriggerUI : public TaskStepTriggerUI<MultipleHealthControllersDeathTrigger> {
    ENGINE_CLASS(MultipleHealthTriggerUI, TaskStepTriggerUI<MultipleHealthControllersDeathTrigger>)

  public:
    std::string GetData() override;
};

}  // namespace MyMissions
