/*
 * Tells the base trigger which button to watch, taken from the shared SandboxGamePanelParts
 * instance, or null while that instance does not exist.
 */
#include "game/modes/missions/Tutorial4_AgentButtonPressTrigger.h"

#include "game/modes/tutorial/SandboxGamePanelParts.h"

namespace MyMissions {

ENGINE_REGISTER(Tutorial4_AgentButtonPressTrigger, "MyMissions.Tutorial4_AgentButtonPressTrigger") {}

engine::Button* Tutorial4_AgentButtonPressTrigger::GetButton() {
    SandboxGamePanelParts* parts = SandboxGamePanelParts::Instance.get();
    return parts ? parts->GetTutorial4SpawnAgentButton() : nullptr;
}

}  // namespace MyMissions
