#pragma once
// The sandbox level list. Its load replaces every loaded scene, the services scene included; the new
// scene's services loader brings the services back. It keeps the time scale and the world markers.

#include <string>

#include "game/core/ui/PanelUI.h"

class SandboxLevelsPanel : public PanelUI {
    ENGINE_CLASS(SandboxLevelsPanel, PanelUI)

  public:
    // A scene that is not in the content is logged and nothing changes, so the loading panel never
    // stays up for good.
    void LoadSandboxLevel(const std::string& sceneName);
    void BackToMenu();
};
