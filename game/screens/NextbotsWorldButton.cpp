/*
 * Opens the nextbot panel on a click. Awake finds the button on the same object and wires Tap to
 * it; Tap is also registered as a handler for content.
 */
#include "game/screens/NextbotsWorldButton.h"

#include "game/core/ui/UIManager.h"
#include "game/screens/NextbotWorldPanel.h"
#include "game/screens/PanelWiring.h"

ENGINE_REGISTER(NextbotsWorldButton, "NextbotsWorldButton") {
    r.Handler("Tap", &NextbotsWorldButton::Tap);
}

void NextbotsWorldButton::Awake() {
    btn = GetComponent<engine::Button>();
    screens::AddClick(btn, this, &NextbotsWorldButton::Tap, "btn");
}

void NextbotsWorldButton::Tap() {
    UIManager::Instance->ShowPanel<NextbotWorldPanel>();
}
