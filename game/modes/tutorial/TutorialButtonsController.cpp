/*
 * Collects buttons from the hierarchies below the configured transforms and then switches their
 * interactable flags as a group. A refresh builds the list, and the two Make methods act on
 * whatever the last refresh found. Without refreshButtonsAtStart the list stays empty until
 * RefreshButtonsList is called. Other code reaches the controller through Instance, which Awake
 * sets.
 */
#include "game/modes/tutorial/TutorialButtonsController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"

engine::Ref<TutorialButtonsController> TutorialButtonsController::Instance;

ENGINE_REGISTER(TutorialButtonsController, "TutorialButtonsController") {
    r.Field("transformsToSearchForButtons", &TutorialButtonsController::transformsToSearchForButtons);
    r.Field("excludeButtons", &TutorialButtonsController::excludeButtons);
    r.Field("refreshButtonsAtStart", &TutorialButtonsController::refreshButtonsAtStart);
    r.Handler("MakeOnlyThisButtonClickable", &TutorialButtonsController::MakeOnlyThisButtonClickable);
    r.Handler("MakeAllInteractable", &TutorialButtonsController::MakeAllInteractable);
    r.Handler("RefreshButtonsList", &TutorialButtonsController::RefreshButtonsList);
    r.Handler("ClearExcludeList", &TutorialButtonsController::ClearExcludeList);
    r.Handler("ExcludeButton", &TutorialButtonsController::ExcludeButton);
}

ENGINE_ON_TEST_RESET() {
    TutorialButtonsController::Instance.reset();
}

void TutorialButtonsController::Awake() {
    // With several controllers, the one that woke last is the one Instance refers to.
    Instance = engine::Ref<TutorialButtonsController>(this);
}

void TutorialButtonsController::Start() {
    if (refreshButtonsAtStart) RefreshButtonsList();
}

void TutorialButtonsController::MakeOnlyThisButtonClickable(engine::Button* button) {
    // Listed buttons that no longer exist are skipped. A null target matches none of the others,
    // so every listed button is switched off and none is switched on.
    for (const engine::Ref<engine::Button>& listed : _buttons)
        if (engine::Button* b = listed.get(); b && b != button) b->SetInteractable(false);
    if (button) button->SetInteractable(true);
}

void TutorialButtonsController::MakeAllInteractable() {
    for (const engine::Ref<engine::Button>& listed : _buttons)
        if (engine::Button* b = listed.get()) b->SetInteractable(true);
}

void TutorialButtonsController::RefreshButtonsList() {
    // The new list is built aside and replaces _buttons at the end. Flags are not touched, so a
    // button that drops out of the list keeps the state it had.
    std::vector<engine::Ref<engine::Button>> found;
    for (const engine::Ref<engine::Transform>& root : transformsToSearchForButtons)
        if (engine::Transform* t = root.get())
            for (engine::Button* b : t->gameObject()->GetComponentsInChildren<engine::Button>(true))
                found.emplace_back(b);
    for (const engine::Ref<engine::Button>& excluded : excludeButtons) {
        auto it = std::find_if(found.begin(), found.end(), [&](const engine::Ref<engine::Button>& b) {
            return b.get() == excluded.get();
        });
        // An empty exclude entry must not erase anything, even if the search matched it with an
        // empty reference. An entry whose button was not found is passed over.
        if (excluded && it != found.end()) found.erase(it);
    }
    _buttons = std::move(found);
}

void TutorialButtonsController::ClearExcludeList() {
    excludeButtons.clear();
}

void TutorialButtonsController::ExcludeButton(engine::Button* button) {
    if (!button) return;
    // Keeps the button from being entered twice through this method; the content list itself is
    // not checked.
    for (const engine::Ref<engine::Button>& b : excludeButtons)
        if (b.get() == button) return;
    excludeButtons.emplace_back(button);
}
