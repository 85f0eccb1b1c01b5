/*
 * Tells the base trigger which button to watch, taken from the shared SandboxGamePanelParts
 * instance; the answer is null while that instance does not exist.
 */
#include "game/modes/missions/SandboxSpawnMenuButtonPressTrigger.h"

#include "game/modes/tutorial/SandboxGamePanelParts.h"

namespace MyMissions {

ENGINE_REGISTER(SandboxSpawnMenuButtonPressTrigger, "MyMissions.SandboxSpawnMenuButtonPressTrigger") {}

engine::Button* SandboxSpawnMenuButtonPressTrigger::GetButton() {
    SandboxGamePanelParts* parts = SandboxGamePanelParts::Instance.get();
    return parts ? parts->GetSpawnMenuButton() : nullptr;
}

}  // namespace MyMissions
