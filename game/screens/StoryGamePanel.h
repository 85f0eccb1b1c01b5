#pragma once
// The heads-up panel of the story levels: the pause button, the interact button with its prompt (the
// story player's interaction ray fills the prompt and shows or hides the button) and the subtitles.

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ui/PanelUI.h"
#include "game/core/ui/TextBlock.h"

class StoryGamePanel : public PanelUI {
    ENGINE_CLASS(StoryGamePanel, PanelUI)

  public:
    // Content.
    engine::Ref<engine::Button> _pauseButton;
    engine::Ref<engine::Button> _interactButton;
    engine::Ref<engine::Text> _interactableText;
    engine::Ref<TextBlock> _subtitlesBlock;

    engine::Button* InteractButton() const { return _interactButton.get(); }
    TextBlock* SubtitlesTextBlock() const { return _subtitlesBlock.get(); }

    // Uses the interactable the story player points at.
    void Interact();
    void SetInteractableText(const std::string& text);
    void OnPauseButton();

  protected:
    void Start() override;
};
