/*
 * Mirrors the wand's selected item in one image. Start subscribes to the controller's switch event
 * and then applies the current selection through the same handler, so first display and later
 * changes share one path. Without a controller or an image, an error is logged and the icon is
 * left as it is.
 */
#include "game/modes/sandbox/SpawnIndicator.h"

#include "engine/log/Debug.h"
#include "game/player/wand/MagicWandController.h"

ENGINE_REGISTER(SpawnIndicator, "SpawnIndicator") {
    r.Field("_iconImage", &SpawnIndicator::_iconImage);
    r.Handler("HandleSpawnMeSwitch", &SpawnIndicator::HandleSpawnMeSwitch);
}

void SpawnIndicator::HandleSpawnMeSwitch(SpawnMeInfo* spawnMe) {
    engine::UIImage* image = _iconImage.get();
    if (!image) {
        engine::Debug::LogError("SpawnIndicator {}: no _iconImage assigned; the selected item is not shown",
                                DebugPath());
        return;
    }
    // A null item assigns an empty reference, which clears the previous icon.
    image->sprite = spawnMe ? engine::Ref<engine::Sprite>(spawnMe->Icon()) : engine::Ref<engine::Sprite>();
}

void SpawnIndicator::Start() {
    MagicWandController* controller = MagicWandController::Instance.get();
    if (!controller) {
        engine::Debug::LogError(
            "SpawnIndicator {}: there is no MagicWandController; the selected item is not shown",
            DebugPath());
        return;
    }
    // Tied to this indicator: its destruction ends the subscription on the controller that outlives it.
    controller->SpawnMeSwitchEvent.Subscribe(this,
                                             [this](SpawnMeInfo* spawnMe) { HandleSpawnMeSwitch(spawnMe); });
    // The event reports only later switches, so the item already selected has to be shown by hand.
    HandleSpawnMeSwitch(controller->SelectedSpawnMe());
}
