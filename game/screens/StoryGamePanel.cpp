/*
 * Passes the story panel's button clicks on: pause opens the shared pause panel, and interact goes
 * to the PlayerInteract of the current story player. The prompt text is set from outside through
 * SetInteractableText. The player is looked up at each press, so the panel holds no reference to
 * one.
 */
#include "game/screens/StoryGamePanel.h"

#include "game/player/controllers/PlayerInteract.h"
#include "game/player/controllers/PlayerStoryController.h"
#include "game/screens/PanelWiring.h"

ENGINE_REGISTER(StoryGamePanel, "StoryGamePanel") {
    r.Field("_pauseButton", &StoryGamePanel::_pauseButton);
    r.Field("_interactButton", &StoryGamePanel::_interactButton);
    r.Field("_interactableText", &StoryGamePanel::_interactableText);
    r.Field("_subtitlesBlock", &StoryGamePanel::_subtitlesBlock);
    r.Handler("Interact", &StoryGamePanel::Interact);
    r.Handler("SetInteractableText", &StoryGamePanel::SetInteractableText);
    r.Handler("OnPauseButton", &StoryGamePanel::OnPauseButton);
}

void StoryGamePanel::Start() {
    screens::AddClick(_pauseButton, this, &StoryGamePanel::OnPauseButton, "_pauseButton");
    screens::AddClick(_interactButton, this, &StoryGamePanel::Interact, "_interactButton");
}

void StoryGamePanel::OnPauseButton() {
    screens::ShowPausePanel();
}

void StoryGamePanel::Interact() {
    PlayerStoryController* player = PlayerStoryController::Instance.get();
    // A press without a story player, or with one that has no PlayerInteract, does nothing.
    if (!player) return;
    if (::PlayerInteract* interact = player->PlayerInteract()) interact->Interact();
}

// Changes the text only; showing or hiding the interact button is left to the code that gets it
// through InteractButton().
void StoryGamePanel::SetInteractableText(const std::string& text) {
    if (engine::Text* label = _interactableText.get())
        label->SetText(text);
    else
        screens::ReportMissing(this, "_interactableText");
}
