/*
 * Switches three groups of objects to show the state of a level mark. Complete and closed each set
 * all three groups, so they can follow any earlier state. Current only adds its own group, so it
 * belongs after one of the other two, which would turn it off again.
 */
#include "game/screens/MissionProgressUI.h"

ENGINE_REGISTER(MissionProgressUI, "MissionProgressUI") {
    r.Field("completeUI", &MissionProgressUI::completeUI);
    r.Field("closedUI", &MissionProgressUI::closedUI);
    r.Field("currentUI", &MissionProgressUI::currentUI);
    r.Handler("MarkAsComplete", &MissionProgressUI::MarkAsComplete);
    r.Handler("MarkAsClosed", &MissionProgressUI::MarkAsClosed);
    r.Handler("MarkAsCurrent", &MissionProgressUI::MarkAsCurrent);
}

namespace {

// Unassigned entries are skipped, and an empty list changes nothing.
void SetAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const engine::Ref<engine::GameObject>& object : objects)
        if (engine::GameObject* o = object.get()) o->SetActive(active);
}

}  // namespace

void MissionProgressUI::MarkAsComplete() {
    SetAll(currentUI, false);
    SetAll(completeUI, true);
    SetAll(closedUI, false);
}

void MissionProgressUI::MarkAsClosed() {
    SetAll(currentUI, false);
    SetAll(completeUI, false);
    SetAll(closedUI, true);
}

void MissionProgressUI::MarkAsCurrent() {
    // After MarkAsClosed this leaves the closed and the current objects on together.
    SetAll(currentUI, true);
}
