// The level's spawned-object registry over real grab targets.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "game/core/combat/NpcDeaths.h"
#include "game/modes/sandbox/SpawnMeManager.h"

namespace {

class SpawnMeManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        manager = engine::GameObject::Create("Registry")->AddComponent<SpawnMeManager>();
        // Records each count the event reports, so tests can check the number and order of changes
        // and not just the final total.
        manager->SpawnedWandMeCountChangedEvent.Subscribe([this](int n) { counts.push_back(n); });
    }
    // The engine is cleared after the fixture is gone; objects still counted then must not reach it.
    void TearDown() override { manager->SpawnedWandMeCountChangedEvent.Clear(); }
    // Only creates the object. Registering is left to the test, so unregistered objects can be
    // made as well.
    static WandMe* Spawn(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<WandMe>();
    }

    SpawnMeManager* manager = nullptr;
    std::vector<int> counts;
};

TEST_F(SpawnMeManagerTest, DestroyedSpawnsLeaveTheCountWhateverDestroysThem) {
    WandMe* a = Spawn("A");
    WandMe* b = Spawn("B");
    manager->RegisterWandMe(a);
    manager->RegisterWandMe(b);
    // Registering the same object twice neither counts it again nor raises the event, so the
    // recorded list has no third rise.
    manager->RegisterWandMe(a);
    EXPECT_EQ(SpawnMeManager::Instance.get(), manager);
    a->Remove();
    engine::Destroy(b->gameObject());
    // The count is checked after a frame, so that both ways of removal, Remove and a plain
    // Destroy, have been carried out.
    engine::Engine::Step();
    EXPECT_EQ(manager->SpawnedWandMeCount(), 0);
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 1, 0}));
}

TEST_F(SpawnMeManagerTest, DeadNpcsAreForgottenButStay) {
    WandMe* npc = Spawn("Npc");
    manager->RegisterWandMe(npc);
    manager->UnregisterWandMe(npc);
    // The second call finds nothing to remove and raises no event, so the list ends with a single
    // 0.
    manager->UnregisterWandMe(npc);
    EXPECT_EQ(manager->SpawnedWandMeCount(), 0);
    EXPECT_EQ(counts, (std::vector<int>{1, 0}));
    engine::Engine::Step();
    EXPECT_TRUE(engine::GameObject::Find("Npc"));
}

TEST_F(SpawnMeManagerTest, NpcsReportedDeadNoLongerCount) {
    WandMe* npc = Spawn("Npc");
    WandMe* prop = Spawn("Prop");
    manager->RegisterWandMe(npc);
    manager->RegisterWandMe(prop);
    // No frame has run yet, so the registry must be listening for deaths from the moment it is
    // created.
    NpcDeaths::Report(npc->gameObject());
    // A death of an object that was not registered changes nothing: 2 - 1 = 1, with the prop still
    // counted.
    NpcDeaths::Report(engine::GameObject::Create("NotSpawned"));
    EXPECT_EQ(manager->SpawnedWandMeCount(), 1);
    engine::Engine::Step();
    EXPECT_TRUE(engine::GameObject::Find("Npc")) << "the body stays";
}

TEST_F(SpawnMeManagerTest, RemoveAllTakesSpawnedAndAuthorPlacedObjects) {
    // Placed objects sit in their own list and are not part of the count, yet the clear must
    // destroy them too.
    manager->_initialWandMeObjects.emplace_back(Spawn("Placed"));
    manager->RegisterWandMe(Spawn("S1"));
    manager->RegisterWandMe(Spawn("S2"));
    // Drops the 1 and 2 from registering, so only the events of the clear remain: 1 and 0 for the
    // two spawned objects, then one more 0.
    counts.clear();
    manager->ClearAllWandMe();
    engine::Engine::Step();
    for (const char* name : {"Placed", "S1", "S2"})
        EXPECT_FALSE(engine::GameObject::Find(name)) << name;
    EXPECT_EQ(manager->SpawnedWandMeCount(), 0);
    EXPECT_EQ(counts, (std::vector<int>{1, 0, 0}));
}

}  // namespace
