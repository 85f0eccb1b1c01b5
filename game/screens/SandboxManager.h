#pragma once
// A sandbox scene's manager: the scene-start ad as soon as it exists, then the sandbox panel with its
// spawn-menu hint once the services are ready. The player controller tells a sandbox scene by this
// manager's Instance.

#include "engine/core/Ref.h"
#include "game/core/scenes/GameStateHolder.h"
#include "game/core/scenes/MySceneManager.h"

class SandboxManager : public MySceneManager {
    ENGINE_CLASS(SandboxManager, MySceneManager)

  public:
    static engine::Ref<SandboxManager> Instance;

    // Content.
    bool disableMenuTutorial = false;

    void OnServicesReady() override;
    template <class T>
    void SetState() {
        _state.SetState<T>();
    }

  protected:
    void Awake() override;

  private:
    GameStateHolder _state;
};
