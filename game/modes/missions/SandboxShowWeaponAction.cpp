/*
 * Looks the sandbox panel up again at each play and holds no pointer between plays; without a
 * panel the blocks stay as they are.
 */
#include "game/modes/missions/SandboxShowWeaponAction.h"

#include "game/modes/missions/LevelPanels.h"
#include "game/screens/SandboxGamePanel.h"

namespace MyMissions {

ENGINE_REGISTER(SandboxShowWeaponAction, "MyMissions.SandboxShowWeaponAction") {}

void SandboxShowWeaponAction::Play() {
    if (SandboxGamePanel* panel = LevelPanels::Find<SandboxGamePanel>(*this))
        panel->ShowWeaponControlsBlock();
}

}  // namespace MyMissions
