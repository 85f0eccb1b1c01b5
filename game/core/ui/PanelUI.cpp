/*
 * Switches a panel's object on and off; of the two ways to hide, only the public one reports back
 * to the manager.
 */
#include "game/core/ui/PanelUI.h"

#include "game/core/ui/UIManager.h"

ENGINE_REGISTER(PanelUI, "PanelUI") {
    r.Field("_isSubPanel", &PanelUI::_isSubPanel);
    r.Handler("Show", &PanelUI::Show);
    r.Handler("Hide", &PanelUI::Hide);
}

void PanelUI::Show() { gameObject()->SetActive(true); }

void PanelUI::Hide() {
    gameObject()->SetActive(false);
    // Without a live manager there is no list to update.
    if (UIManager* manager = UIManager::Instance.get()) manager->OnHide(this);
}

void PanelUI::HideInternal() { gameObject()->SetActive(false); }
