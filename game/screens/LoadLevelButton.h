#pragma once
// A level entry of the nextbot world: starts its level in the chosen mode, then shows the nextbot
// choice, which stays on screen in place of the loading panel until the level shows its first panel.

#include <string>

#include "game/core/ui/MyButton.h"

class LoadLevelButton : public MyButton {
    ENGINE_CLASS(LoadLevelButton, MyButton)

  public:
    // Content.
    std::string _sceneName;

    void OnClick() override;
};
