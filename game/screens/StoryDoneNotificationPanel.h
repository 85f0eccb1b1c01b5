#pragma once
// The notice that the story is finished, with a button to play it again from its first level and one to
// close the notice. The buttons are wired once, when the panel is created.

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/core/ui/PanelUI.h"

class StoryDoneNotificationPanel : public PanelUI {
    ENGINE_CLASS(StoryDoneNotificationPanel, PanelUI)

  public:
    // Content.
    engine::Ref<engine::Button> _playButton;
    engine::Ref<engine::Button> _closeButton;

  protected:
    void Awake() override;
};
