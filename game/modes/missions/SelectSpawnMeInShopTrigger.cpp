/*
 * Starts a routine that waits for the spawn menu, then listens to its selection changes and
 * activates on a match.
 */
#include "game/modes/missions/SelectSpawnMeInShopTrigger.h"

#include "game/screens/SpawnMenuManagerUI.h"

namespace MyMissions {

ENGINE_REGISTER(SelectSpawnMeInShopTrigger, "MyMissions.SelectSpawnMeInShopTrigger") {
    r.Field("requiredSpawnMe", &SelectSpawnMeInShopTrigger::requiredSpawnMe);
}

void SelectSpawnMeInShopTrigger::Init() {
    StartRoutine(SubscribeWhenTheMenuExists());
}

engine::Routine SelectSpawnMeInShopTrigger::SubscribeWhenTheMenuExists() {
    // The instance is dereferenced right after this wait, so the subscription must stay below it.
    co_await engine::WaitUntil{[] { return SpawnMenuManagerUI::Instance.exists(); }};
    SpawnMenuManagerUI::Instance->OnSelectedSpawnMeChanged.Subscribe(
        this, [this](SpawnMeInfo* spawnMe) { OnSelectedSpawnMeChanged(spawnMe); });
}

void SelectSpawnMeInShopTrigger::OnSelectedSpawnMeChanged(SpawnMeInfo* spawnMe) {
    // Without the null test, an empty selection would equal an unset requiredSpawnMe, since both
    // read as null.
    if (spawnMe && spawnMe == requiredSpawnMe.get()) Activate();
}

}  // namespace MyMissions
