/*
 * Switches a door light from red to green once, a set delay after the component starts. Start
 * launches a routine that waits and then changes the material and the two lights, skipping
 * whichever of them is unset.
 */
#include "game/player/kit/PlaneDoorLightsTovra.h"

namespace Vellorin::Skelvane::Legacy {

ENGINE_REGISTER(PlaneDoorLightsTovra, "Vellorin.Skelvane.Legacy.PlaneDoorLightsTovra") {
    r.Field("openDoorTimer", &PlaneDoorLightsTovra::openDoorTimer);
    r.Field("doorLight", &PlaneDoorLightsTovra::doorLight);
    r.Field("greenEmission", &PlaneDoorLightsTovra::greenEmission);
    r.Field("redLight", &PlaneDoorLightsTovra::redLight);
    r.Field("greenLight", &PlaneDoorLightsTovra::greenLight);
}

void PlaneDoorLightsTovra::Start() {
    StartRoutine(OpenDoor());
}

engine::Routine PlaneDoorLightsTovra::OpenDoor() {
    co_await engine::WaitForSeconds{openDoorTimer};
    // Both are needed, since the material is read through greenEmission.
    if (doorLight && greenEmission) doorLight->SetSharedMaterial(greenEmission->material());
    if (redLight) redLight->SetEnabled(false);
    if (greenLight) greenLight->SetEnabled(true);
}

}  // namespace Vellorin::Skelvane::Legacy
