#pragma once
// The scene manager of the sandbox side of a tutorial level: shows the sandbox HUD once the services are
// ready.

#include "engine/core/Ref.h"
#include "game/core/scenes/MySceneManager.h"

class SandboxTutorialManager : public MySceneManager {
    ENGINE_CLASS(SandboxTutorialManager, MySceneManager)

  public:
    static engine::Ref<SandboxTutorialManager> Instance;

    void OnServicesReady() override;

  protected:
    void Awake() override;
};
