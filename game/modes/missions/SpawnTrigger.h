#pragma once
// Counts the wand's spawns (every spawn, or only spawns of one catalog item) and fires once the expected
// number is reached, and on every further counted spawn unless disposable. OnUpdated follows every
// counted spawn; each one also switches off the tutorial's spawn hint.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/modes/missions/MyTrigger.h"
#include "game/modes/sandbox/SpawnMeInfo.h"
#include "game/player/wand/MagicWand.h"

namespace MyMissions {

class SpawnTrigger : public MyTrigger {
    ENGINE_CLASS(SpawnTrigger, MyTrigger)

  public:
    // Content.
    engine::Ref<MagicWand> wand;
    int expectedSpawnCount = 1;
    bool expectsSpecificSpawnTarget = false;
    engine::Ref<SpawnMeInfo> expectedSpawnMe;

    int GetExpectedSpawnCount() const { return expectedSpawnCount; }
    int GetRegisteredSpawnCount() const { return _registeredSpawnedCount; }

  protected:
    void Init() override;
    void OnDestroy() override;

  private:
    void OnSpawned(SpawnMeInfo* spawnMe);

    int _registeredSpawnedCount = 0;
    engine::Ref<MagicWand> _subscribedWand;
    engine::SubscriptionId _spawnSubscription{};
};

}  // namespace MyMissions
