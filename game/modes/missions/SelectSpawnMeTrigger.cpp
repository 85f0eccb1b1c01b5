/*
 * Subscribes to the wand controller's switch event once, during initialisation. Later switches and
 * the optional check of the current selection go through the same match test.
 */
#include "game/modes/missions/SelectSpawnMeTrigger.h"

#include "game/player/wand/MagicWandController.h"

namespace MyMissions {

ENGINE_REGISTER(SelectSpawnMeTrigger, "MyMissions.SelectSpawnMeTrigger") {
    r.Field("requiredSpawnMe", &SelectSpawnMeTrigger::requiredSpawnMe);
    r.Field("updateOnStart", &SelectSpawnMeTrigger::updateOnStart);
}

void SelectSpawnMeTrigger::Init() {
    // The controller must exist by now, as the lookup is not repeated later.
    MagicWandController* controller = MagicWandController::Instance.get();
    if (!controller) {
        engine::Debug::LogError("{}: there is no MagicWandController, so the trigger can never fire",
                                DebugPath());
        return;
    }
    controller->SpawnMeSwitchEvent.Subscribe(this,
                                             [this](SpawnMeInfo* spawnMe) { OnSpawnMeSwitched(spawnMe); });
    // May activate the trigger while Init is still running; a null selection is turned down by the
    // handler.
    if (updateOnStart) OnSpawnMeSwitched(controller->SelectedSpawnMe());
}

// Items are compared by identity, so another object with equal contents does not match.
void SelectSpawnMeTrigger::OnSpawnMeSwitched(SpawnMeInfo* spawnMe) {
    // No required item is a content fault: nothing selected must not count as a match.
    if (spawnMe && spawnMe == requiredSpawnMe.get()) Activate();
}

}  // namespace MyMissions
