#pragma once
// A task line whose variable part is a fixed text of its own.

#include <string>

#include "game/modes/missions/MyTrigger.h"
#include "game/modes/missions/TaskStepTriggerUI.h"

namespace MyMissions {

class AnyTriggerUI : public TaskStepTriggerUI<MyTrigger> {
    ENGINE_CLASS(AnyTriggerUI, TaskStepTriggerUI<MyTrigger>)

  public:
    std::string data;  // content

    std::string GetData() override { return data; }
};

}  // namespace MyMissions
