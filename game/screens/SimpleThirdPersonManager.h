#pragma once
// A third-person showcase scene's manager: its panel once the services are ready, and a free cursor.

#include "game/core/scenes/MySceneManager.h"

class SimpleThirdPersonManager : public MySceneManager {
    ENGINE_CLASS(SimpleThirdPersonManager, MySceneManager)

  public:
    void OnServicesReady() override;

  protected:
    void Update() override;
};
