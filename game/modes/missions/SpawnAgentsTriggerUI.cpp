/*
 * Builds the variable part of the task line from the trigger's two counts.
 */
#include "game/modes/missions/SpawnAgentsTriggerUI.h"

namespace MyMissions {

ENGINE_REGISTER(SpawnAgentsTriggerUI, "MyMissions.SpawnAgentsTriggerUI") {}

std::string SpawnAgentsTriggerUI::GetData() {
    // The count is not capped, so a sixth counted spawn with five expected gives "6/5".
    return std::to_string(trigger->GetRegisteredSpawnCount()) + "/" +
           std::to_string(trigger->GetExpectedSpawnCount());
}

}  // namespace MyMissions
