#pragma once
// The spawn-menu hint of the sandbox-type panels: shown until the player has opened the spawn menu once,
// unless the scene switches it off.

class WandGamePanel;

void StartSpawnMenuHighlight(WandGamePanel* panel, bool disableMenuTutorial);
