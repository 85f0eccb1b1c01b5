/*
 * Joins a pause button to two singletons: the container, which counts the objects not paused, and
 * the controller, which pauses or resumes them all. MoreRunning compares their counts, and both
 * the indicators and the click rely on it, so that icon and action follow one rule. The click
 * handler sets no indicator itself; UpdateUI runs on enable and on the container's event.
 */
#include "game/screens/MainPauseButtonUIController.h"

#include "game/core/pause/PauseObjectsStateController.h"
#include "game/screens/PanelWiring.h"

ENGINE_REGISTER(MainPauseButtonUIController, "MainPauseButtonUIController") {
    r.Field("pauseButton", &MainPauseButtonUIController::pauseButton);
    r.Field("pausedIndicator", &MainPauseButtonUIController::pausedIndicator);
    r.Field("unPausedIndicator", &MainPauseButtonUIController::unPausedIndicator);
    r.Handler("UpdateUI", &MainPauseButtonUIController::UpdateUI);
    r.Handler("OnButtonClick", &MainPauseButtonUIController::OnButtonClick);
}

void MainPauseButtonUIController::Start() {
    // Added in Start and not in OnEnable, so that enabling the object again does not add a second
    // click listener.
    screens::AddClick(pauseButton, this, &MainPauseButtonUIController::OnButtonClick, "pauseButton");
}

void MainPauseButtonUIController::OnEnable() {
    PauseObjectsContainer* container = PauseObjectsContainer::Instance.get();
    if (engine::Button* button = pauseButton.get())
        button->gameObject()->SetActive(container != nullptr);
    else
        screens::ReportMissing(this, "pauseButton");
    if (!container) return;
    // Remembers the container subscribed to, so that OnDisable leaves that one even if Instance
    // has changed by then.
    _subscribed = container;
    container->OnUpdated.Add(this, &MainPauseButtonUIController::UpdateUI);
    UpdateUI();
}

void MainPauseButtonUIController::OnDisable() {
    if (PauseObjectsContainer* container = _subscribed.get())
        container->OnUpdated.Remove(this, &MainPauseButtonUIController::UpdateUI);
    _subscribed.reset();
}

bool MainPauseButtonUIController::MoreRunning() {
    const PauseObjectsContainer* container = PauseObjectsContainer::Instance.get();
    if (!container) return false;
    const PauseObjectsStateController* controller = PauseObjectsStateController::Instance.get();
    // A missing controller counts as having paused nothing, so a single running object is enough
    // for true.
    const int pausedByController = controller ? controller->GetPausedByControllerCount() : 0;
    // With 2 paused by the controller, 3 running objects give true and a click pauses; 2 running
    // give false and a click resumes. With no objects at all, 0 < 0 is false and the paused
    // indicator shows.
    return pausedByController < container->GetUnPausedCount();
}

void MainPauseButtonUIController::UpdateUI() {
    const bool moreRunning = MoreRunning();
    screens::SetActive(unPausedIndicator, moreRunning, this, "unPausedIndicator");
    screens::SetActive(pausedIndicator, !moreRunning, this, "pausedIndicator");
}

void MainPauseButtonUIController::OnButtonClick() {
    PauseObjectsStateController* controller = PauseObjectsStateController::Instance.get();
    if (!controller) return;
    if (MoreRunning())
        controller->PauseAll();
    else
        controller->UnPauseAll();
}
