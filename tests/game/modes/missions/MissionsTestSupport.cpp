/*
 * Registers the journaling action and trigger by type name, exposing just the label of each as a
 * field.
 */
#include "tests/game/modes/missions/MissionsTestSupport.h"

namespace missionstest {

ENGINE_REGISTER(JournalAction, "MissionsTest.JournalAction") {
    r.Field("label", &JournalAction::label);
}

ENGINE_REGISTER(JournalTrigger, "MissionsTest.JournalTrigger") {
    r.Field("label", &JournalTrigger::label);
}

}  // namespace missionstest
