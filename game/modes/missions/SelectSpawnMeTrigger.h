#pragma once
// Fires when the wand's selected catalog item becomes the required one; with updateOnStart it also fires
// during its initialisation when that item is already selected.

#include "engine/core/Ref.h"
#include "game/modes/missions/MyTrigger.h"
#include "game/modes/sandbox/SpawnMeInfo.h"

namespace MyMissions {

class SelectSpawnMeTrigger : public MyTrigger {
    ENGINE_CLASS(SelectSpawnMeTrigger, MyTrigger)

  public:
    // Content.
    engine::Ref<SpawnMeInfo> requiredSpawnMe;
    bool updateOnStart = false;

  protected:
    // The subscription is tied to this trigger and ends when it is destroyed.
    void Init() override;

  private:
    void OnSpawnMeSwitched(SpawnMeInfo* spawnMe);
};

}  // namespace MyMissions
