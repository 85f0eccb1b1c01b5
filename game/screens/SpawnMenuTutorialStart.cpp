/*
 * Chooses between lighting up the panel's spawn-menu highlight and switching it off; without a
 * panel or a highlighter it does nothing.
 */
#include "game/screens/SpawnMenuTutorialStart.h"

#include "game/core/save/PlayerData.h"
#include "game/screens/SpawnMenuButtonHighlighter.h"
#include "game/screens/WandGamePanel.h"

void StartSpawnMenuHighlight(WandGamePanel* panel, bool disableMenuTutorial) {
    SpawnMenuButtonHighlighter* highlighter = panel ? panel->SpawnMenuButtonHighlighter() : nullptr;
    if (!highlighter) return;
    // Disable is called outright because the panel outlives its levels and may still be lit.
    if (PlayerData::IsSpawnMenuTutorialDone() || disableMenuTutorial)
        highlighter->Disable();
    else
        highlighter->Activate();
}
