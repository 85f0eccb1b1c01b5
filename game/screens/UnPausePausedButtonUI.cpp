/*
 * Keeps a resume button and its counter in step with the pause-object container. While enabled,
 * the component listens to the container's OnUpdated, and each event recomputes the counts from
 * the container and the controller. A click only calls the controller.
 */
#include "game/screens/UnPausePausedButtonUI.h"

#include <string>

#include "game/core/pause/PauseObjectsStateController.h"
#include "game/screens/PanelWiring.h"

ENGINE_REGISTER(UnPausePausedButtonUI, "UnPausePausedButtonUI") {
    r.Field("unPauseOnlyPausedButton", &UnPausePausedButtonUI::unPauseOnlyPausedButton);
    r.Field("pausedObjectsCountText", &UnPausePausedButtonUI::pausedObjectsCountText);
    r.Handler("UpdateUI", &UnPausePausedButtonUI::UpdateUI);
    r.Handler("OnButtonClick", &UnPausePausedButtonUI::OnButtonClick);
}

void UnPausePausedButtonUI::Start() {
    screens::AddClick(unPauseOnlyPausedButton, this, &UnPausePausedButtonUI::OnButtonClick,
                      "unPauseOnlyPausedButton");
}

void UnPausePausedButtonUI::SetButtonVisible(bool visible) {
    if (engine::Button* button = unPauseOnlyPausedButton.get())
        button->gameObject()->SetActive(visible);
    else
        screens::ReportMissing(this, "unPauseOnlyPausedButton");
}

void UnPausePausedButtonUI::OnEnable() {
    PauseObjectsContainer* container = PauseObjectsContainer::Instance.get();
    if (!container) {
        // No subscription is made here, so a container that appears later is noticed only at the
        // next enabling.
        SetButtonVisible(false);
        return;
    }
    // Remembered so that OnDisable unsubscribes from this very container, even if Instance points
    // to another one by then.
    _subscribed = container;
    container->OnUpdated.Add(this, &UnPausePausedButtonUI::UpdateUI);
    // Updates raised while the component was disabled were missed, so the view is refreshed at
    // once.
    UpdateUI();
}

void UnPausePausedButtonUI::OnDisable() {
    if (PauseObjectsContainer* container = _subscribed.get())
        container->OnUpdated.Remove(this, &UnPausePausedButtonUI::UpdateUI);
    _subscribed.reset();
}

void UnPausePausedButtonUI::UpdateUI() {
    const PauseObjectsContainer* container = PauseObjectsContainer::Instance.get();
    // The button and the number stay as they were when the container is gone.
    if (!container) return;
    const PauseObjectsStateController* controller = PauseObjectsStateController::Instance.get();
    // No controller counts as nothing paused, which hides the button below.
    const int pausedByController = controller ? controller->GetPausedByControllerCount() : 0;
    const int runningOrPausedByController =
        container->GetAllPauseObjectsCountIncludePausedIfByClient(controller);
    // With 2 of 5 objects paused by the controller the button shows; with 0 of 5 or 5 of 5 it is
    // hidden. The number is written in each case.
    SetButtonVisible(pausedByController != runningOrPausedByController && pausedByController > 0);
    if (engine::Text* label = pausedObjectsCountText.get())
        label->SetText(std::to_string(pausedByController));
    else
        screens::ReportMissing(this, "pausedObjectsCountText");
}

// Leaves the view alone; UpdateUI changes it when the container raises OnUpdated.
void UnPausePausedButtonUI::OnButtonClick() {
    if (PauseObjectsStateController* controller = PauseObjectsStateController::Instance.get())
        controller->UnPausePaused();
}
