#pragma once
// Fires when the item selected in the spawn menu is the required one. The spawn menu lives with the HUD
// and may appear after the level starts, so the trigger looks for it once per frame until it exists.

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/modes/missions/MyTrigger.h"
#include "game/modes/sandbox/SpawnMeInfo.h"

namespace MyMissions {

class SelectSpawnMeInShopTrigger : public MyTrigger {
    ENGINE_CLASS(SelectSpawnMeInShopTrigger, MyTrigger)

  public:
    engine::Ref<SpawnMeInfo> requiredSpawnMe;  // content

  protected:
    // The subscription is tied to this trigger and ends when it is destroyed.
    void Init() override;

  private:
    engine::Routine SubscribeWhenTheMenuExists();
    void OnSelectedSpawnMeChanged(SpawnMeInfo* spawnMe);
};

}  // namespace MyMissions
