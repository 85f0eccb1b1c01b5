/*
 * Passes each call on to the controller that TutorialButtonsController::Instance refers to at that
 * moment. Nothing is stored here, so the controller's Awake has to run before the first call.
 */
#include "game/modes/tutorial/TutorialButtonsControllerMediator.h"

#include "game/modes/tutorial/TutorialButtonsController.h"

using Self = TutorialButtonsControllerMediator;

ENGINE_REGISTER(TutorialButtonsControllerMediator, "TutorialButtonsControllerMediator") {
    r.Handler("MakeOnlyThisButtonClickable", &Self::MakeOnlyThisButtonClickable);
    r.Handler("MakeAllInteractable", &Self::MakeAllInteractable);
    r.Handler("RefreshButtonsList", &Self::RefreshButtonsList);
    r.Handler("ClearExcludeList", &Self::ClearExcludeList);
    r.Handler("ExcludeButton", &Self::ExcludeButton);
}

// A missing controller is reported by the engine (a missing reference) and ends the call.
void Self::MakeOnlyThisButtonClickable(engine::Button* button) {
    TutorialButtonsController::Instance->MakeOnlyThisButtonClickable(button);
}
void Self::MakeAllInteractable() {
    TutorialButtonsController::Instance->MakeAllInteractable();
}
void Self::RefreshButtonsList() {
    TutorialButtonsController::Instance->RefreshButtonsList();
}
void Self::ClearExcludeList() {
    TutorialButtonsController::Instance->ClearExcludeList();
}
void Self::ExcludeButton(engine::Button* button) {
    // This edits only the controller's exclude list. To leave a button out, call this first, then
    // RefreshButtonsList, then MakeOnlyThisButtonClickable; in another order the old list is still
    // the one switched.
    TutorialButtonsController::Instance->ExcludeButton(button);
}
