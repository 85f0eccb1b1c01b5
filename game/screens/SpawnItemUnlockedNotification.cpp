/*
 * Fills and activates the notice, then lets a routine hide it after a delay. Show and Hide both
 * stop this component's routines first, so at most one countdown is pending.
 */
#include "game/screens/SpawnItemUnlockedNotification.h"

#include "game/screens/PanelWiring.h"

ENGINE_REGISTER(SpawnItemUnlockedNotification, "SpawnItemUnlockedNotification") {
    r.Field("_itemIconImage", &SpawnItemUnlockedNotification::_itemIconImage);
    r.Field("_itemNameTextField", &SpawnItemUnlockedNotification::_itemNameTextField);
    r.Field("_showTimeSec", &SpawnItemUnlockedNotification::_showTimeSec);
    r.Handler("Hide", &SpawnItemUnlockedNotification::Hide);
}

void SpawnItemUnlockedNotification::Show(SpawnMeInfo* spawnMe) {
    // A null item still brings the notice up, with the icon and name it had before.
    gameObject()->SetActive(true);
    if (spawnMe) {
        if (engine::UIImage* icon = _itemIconImage.get())
            icon->SetSprite(spawnMe->Icon());
        else
            screens::ReportMissing(this, "_itemIconImage");
        if (engine::Text* label = _itemNameTextField.get())
            label->SetText(spawnMe->Name());
        else
            screens::ReportMissing(this, "_itemNameTextField");
    }
    // With _showTimeSec at 2, a Show at 0 s and another at 1.5 s hide the notice at 3.5 s; without
    // this stop the first countdown would hide it at 2 s.
    StopAllRoutines();
    StartRoutine(HideAfterShowTime());
}

void SpawnItemUnlockedNotification::Hide() {
    // An early Hide must leave no countdown behind, or it would cut short the next notice.
    StopAllRoutines();
    gameObject()->SetActive(false);
}

engine::Routine SpawnItemUnlockedNotification::HideAfterShowTime() {
    co_await engine::WaitForSecondsRealtime{_showTimeSec};
    Hide();
}
