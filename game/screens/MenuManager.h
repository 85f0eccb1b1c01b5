#pragma once
// The menu scene's manager: the menu ad on its first frame, the menu panel once the services are ready.

#include "engine/core/Ref.h"
#include "game/core/scenes/MySceneManager.h"

class MenuManager : public MySceneManager {
    ENGINE_CLASS(MenuManager, MySceneManager)

  public:
    static engine::Ref<MenuManager> Instance;

    void OnServicesReady() override;

  protected:
    void Awake() override;
    void Start() override;
};
