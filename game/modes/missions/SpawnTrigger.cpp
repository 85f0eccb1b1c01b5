/*
 * Listens to one wand's spawn event from Init to OnDestroy. Each spawn that passes the optional
 * item filter raises the count, switches off the tutorial hint, activates the trigger once the
 * count is high enough, and then reports progress.
 */
#include "game/modes/missions/SpawnTrigger.h"

#include "game/modes/missions/LevelPanels.h"
#include "game/modes/tutorial/SandboxTutorialPanel.h"

namespace MyMissions {

ENGINE_REGISTER(SpawnTrigger, "MyMissions.SpawnTrigger") {
    r.Field("wand", &SpawnTrigger::wand);
    r.Field("expectedSpawnCount", &SpawnTrigger::expectedSpawnCount);
    r.Field("expectsSpecificSpawnTarget", &SpawnTrigger::expectsSpecificSpawnTarget);
    r.Field("expectedSpawnMe", &SpawnTrigger::expectedSpawnMe);
}

void SpawnTrigger::Init() {
    if (expectsSpecificSpawnTarget && !expectedSpawnMe)
        engine::Debug::LogError(
            "{}: expectsSpecificSpawnTarget is set but expectedSpawnMe is missing, so no "
            "spawn counts",
            DebugPath());
    MagicWand* watched = Watched(wand, "wand");
    if (!watched) return;
    // Kept apart from the content field, so OnDestroy unsubscribes from the wand that was
    // subscribed to even if that field has changed since.
    _subscribedWand = watched;
    _spawnSubscription =
        watched->SpawnMeSpawnedEvent.Subscribe(this, [this](SpawnMeInfo* spawnMe) { OnSpawned(spawnMe); });
}

void SpawnTrigger::OnDestroy() {
    if (MagicWand* watched = _subscribedWand.get())
        watched->SpawnMeSpawnedEvent.Unsubscribe(_spawnSubscription);
    _subscribedWand.reset();
}

void SpawnTrigger::OnSpawned(SpawnMeInfo* spawnMe) {
    // Spawns of other items return before the count, so they neither switch off the hint nor
    // report progress.
    if (expectsSpecificSpawnTarget && spawnMe != expectedSpawnMe.get()) return;
    ++_registeredSpawnedCount;
    if (auto* tutorial = LevelPanels::Find<SandboxTutorialPanel>(*this))
        tutorial->SetSpawnAgentAnimation(false);
    // With three expected, the third counted spawn activates and so would a fourth, because the
    // count is never reset here.
    if (_registeredSpawnedCount >= expectedSpawnCount) Activate();
    InvokeOnUpdated();
}

}  // namespace MyMissions
