/*
 * Tells the base trigger which button to watch: the close button held by the shared
 * SandboxGamePanelParts instance, or null while there is no such instance.
 */
#include "game/modes/missions/Tutorial4_CloseSpawnMenuButtonPressTrigger.h"

#include "game/modes/tutorial/SandboxGamePanelParts.h"

namespace MyMissions {

ENGINE_REGISTER(Tutorial4_CloseSpawnMenuButtonPressTrigger,
                "MyMissions.Tutorial4_CloseSpawnMenuButtonPressTrigger") {}

engine::Button* Tutorial4_CloseSpawnMenuButtonPressTrigger::GetButton() {
    SandboxGamePanelParts* parts = SandboxGamePanelParts::Instance.get();
    return parts ? parts->GetSpawnMenuCloseButton() : nullptr;
}

}  // namespace MyMissions
