/*
 * Looks the sandbox panel up again at each play and holds no pointer to it; when none is found,
 * nothing is hidden.
 */
#include "game/modes/missions/SandboxHideAllAction.h"

#include "game/modes/missions/LevelPanels.h"
#include "game/screens/SandboxGamePanel.h"

namespace MyMissions {

ENGINE_REGISTER(SandboxHideAllAction, "MyMissions.SandboxHideAllAction") {}

void SandboxHideAllAction::Play() {
    if (SandboxGamePanel* panel = LevelPanels::Find<SandboxGamePanel>(*this)) panel->HideAll();
}

}  // namespace MyMissions
