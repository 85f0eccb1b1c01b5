#pragma once
// A task line counting wand spawns: "registered/expected" of its SpawnTrigger.

#include <string>

#include "game/modes/missions/SpawnTrigger.h"
#include "game/modes/missions/TaskStepTriggerUI.h"

namespace MyMissions {

class SpawnAgentsTriggerUI : public TaskStepTriggerUI<SpawnTrigger> {
    ENGINE_CLASS(SpawnAgentsTriggerUI, TaskStepTriggerUI<SpawnTrigger>)

  public:
    std::string GetData() override;
};

}  // namespace MyMissions
