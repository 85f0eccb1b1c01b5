#pragma once
// The siege scene's manager: the siege panel with its spawn-menu hint once the services are ready.

#include "engine/core/Ref.h"
#include "game/core/scenes/GameStateHolder.h"
#include "game/core/scenes/MySceneManager.h"

class SiegeManager : public MySceneManager {
    ENGINE_CLASS(SiegeManager, MySceneManager)

  public:
    static engine::Ref<SiegeManager> Instance;

    // Content.
    bool disableMenuTutorial = false;

    void OnServicesReady() override;

  protected:
    void Awake() override;

  private:
    GameStateHolder _state;
};
