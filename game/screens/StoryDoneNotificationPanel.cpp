/*
 * Connects the close button to the base panel's Hide as soon as the panel awakes.
 */
#include "game/screens/StoryDoneNotificationPanel.h"

#include "game/screens/PanelWiring.h"

ENGINE_REGISTER(StoryDoneNotificationPanel, "StoryDoneNotificationPanel") {
    r.Field("_playButton", &StoryDoneNotificationPanel::_playButton);
    r.Field("_closeButton", &StoryDoneNotificationPanel::_closeButton);
}

void StoryDoneNotificationPanel::Awake() {
    // The cast gives the target the same class as the PanelUI member pointer.
    screens::AddClick(_closeButton, static_cast<PanelUI*>(this), &PanelUI::Hide, "_closeButton");
}
