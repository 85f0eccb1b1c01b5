/*
 * Choose, registered as a handler for content to call, asks the UIManager to show LevelsPanel.
 */
#include "game/screens/BlorpixWorldPanel.h"

#include "game/core/ui/UIManager.h"
#include "game/screens/LevelsPanel.h"

ENGINE_REGISTER(BlorpixWorldPanel, "BlorpixWorldPanel") {
    r.Handler("Choose", &BlorpixWorldPanel::Choose);
}

void BlorpixWorldPanel::Choose() {
    UIManager::Instance->ShowPanel<LevelsPanel>();
}
