/*
 * Registers the task line and exposes its fixed text as content.
 */
#include "game/modes/missions/AnyTriggerUI.h"

namespace MyMissions {

ENGINE_REGISTER(AnyTriggerUI, "MyMissions.AnyTriggerUI") {
    r.Field("data", &AnyTriggerUI::data);
}

}  // namespace MyMissions
