/*
 * Builds the progress text from the trigger's two counters, for example 2/5 after two of five
 * deaths.
 */
#include "game/modes/missions/MultipleHealthTriggerUI.h"

namespace MyMissions {

ENGINE_REGISTER(MultipleHealthTriggerUI, "MyMissions.MultipleHealthTriggerUI") {}

std::string MultipleHealthTriggerUI::GetData() {
    return std::to_string(trigger->GetRecordedDeaths()) + "/" + std::to_string(trigger->GetRequiredDeaths());
}

}  // namespace MyMissions
