// Typed pools: the free stack's reuse order and limits, the manager's pool lookup, self-returning entries,
// and the pool's own scene.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/content/ContentDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticReset.h"
#include "engine/log/LogCapture.h"
#include "game/core/SimpleActivator.h"
#include "game/core/pool/PoolManager.h"
#include "game/core/pool/SimplePoolEntry.h"
#include "tests/support/ContentHelpers.h"

using namespace engine;

namespace {

using testsupport::AddContent;

using testsupport::LoadScene;

using testsupport::Template;

// Supplies the content for the pool tests: a Bot with a plain entry, a Sound that hides itself
// after a delay, and a Plain object that no pool can use. Tests then either load the Pools scene,
// to go through PoolManager, or build a single pool with MakePool.
class TypedPoolTest : public ::testing::Test {
  protected:
    // Tests that reset the engine inside a loop call this again by hand, so it must do nothing but
    // register content.
    void SetUp() override {
        AddContent("templates/Bot.template.json",
                   R"({"name": "Bot", "components": [{"type": "PoolEntry"}]})");
        AddContent("templates/Sound.template.json",
                   R"({"name": "Sound", "components": [{"type": "SimplePoolEntry"},
                       {"type": "SimpleActivator", "_hideDelay": 0.1}]})");
        // It has no pool component, which is what the failure test needs.
        AddContent("templates/Plain.template.json", R"({"name": "Plain"})");
        // FirstBots and SecondBots share a type, so that the choice between them can be seen. The
        // Off pool starts inactive, so the manager does not pick it up when it is created.
        AddContent("scenes/Pools.scene.json", R"({"name": "Pools", "objects": [
          {"name": "Manager", "components": [{"type": "PoolManager"}], "children": [
            {"id": "first", "name": "FirstBots", "components": [{"type": "Pool", "_poolType": "Nextbot",
               "_template": {"template": "templates/Bot.template.json"}}]},
            {"id": "second", "name": "SecondBots", "components": [{"type": "Pool", "_poolType": "Nextbot",
               "_template": {"template": "templates/Bot.template.json"}}]},
            {"name": "Sounds", "components": [{"type": "Pool", "_poolType": "AudioPlayer",
               "_template": {"template": "templates/Sound.template.json"}}]},
            {"name": "Off", "active": false, "components": [{"type": "Pool", "_poolType": "Toilet",
               "_template": {"template": "templates/Bot.template.json"}}]}]}]})");
        AddContent("scenes/Level.scene.json", R"({"name": "Level", "objects": [{"name": "Ground"}]})");
    }

    // A pool made in code at the root of the active scene.
    Pool* MakePool(int maxCapacity, const std::string& templatePath = "templates/Bot.template.json") {
        GameObject* go = GameObject::Create("Pool");
        Pool* pool = go->AddComponent<Pool>();
        pool->_maxCapacity = maxCapacity;
        pool->_template = Template(templatePath);
        return pool;
    }
};

// Steps of a pool's life, one letter each: s spawn; z kill the newest held object, a the oldest; r kill
// the last killed object again; d destroy the last killed object while it is free.
struct PoolRow {
    const char* name;
    int maxCapacity;
    const char* steps;
    // A reused object keeps its number: "0 0" means the second spawn gave the first object back,
    // and "0 1" means it made a new one.
    const char* spawned;  // which object each spawn returned, numbered by creation
    int liveObjects;      // at the end, after deferred destroys
};

// Plays each row's letters against a fresh pool and compares what came out. In "sszass" objects 0
// and 1 are spawned, z returns 1 and a returns 0, so the next two spawns give 0 and then 1. In
// "sszzss" with a limit of 1, object 1 is kept and object 0 is turned away, so the spawns give 1
// and then a new object, 2.
TEST_F(TypedPoolTest, FreeStackReuseAndLimits) {
    const PoolRow rows[] = {
        {"the first spawn creates, a spawn after a return reuses it", 10, "szs", "0 0", 1},
        {"the last returned is the first reused", 10, "sszass", "0 1 0 1", 2},
        {"no object is created while a free one waits", 10, "szszs", "0 0 0", 1},
        {"with a limit of 1, the second return destroys its object", 1, "sszzss", "0 1 1 2", 2},
        {"a limit of 0 or less keeps nothing", 0, "szs", "0 1", 1},
        {"returning an object that is already free is ignored", 10, "szrss", "0 0 1", 2},
        {"a take skips an object destroyed while free", 10, "szds", "0 1", 1},
    };
    for (const PoolRow& row : rows) {
        SCOPED_TRACE(row.name);
        // The live count at the end of a row covers the whole engine, so objects of an earlier row
        // must be gone. The reset is followed by SetUp to provide the templates again.
        ResetEngineForTests();
        SetUp();
        LogCapture logs;
        Pool* pool = MakePool(row.maxCapacity);
        std::map<IPoolObject*, int> ids;
        int created = 0;
        std::vector<IPoolObject*> held;
        IPoolObject* lastKilled = nullptr;
        std::string spawned;
        // The cast holds because MakePool uses the Bot template here, whose pool object is a
        // PoolEntry. The object is remembered for the letters r and d, which act on something
        // already returned.
        auto kill = [&](IPoolObject* o) {
            static_cast<PoolEntry*>(o)->Kill();
            lastKilled = o;
        };
        for (const char* c = row.steps; *c; ++c) {
            switch (*c) {
                case 's': {
                    IPoolObject* o = pool->Spawn();
                    ASSERT_TRUE(o);
                    EXPECT_TRUE(static_cast<PoolEntry*>(o)->gameObject()->activeSelf())
                        << "a taken object is shown";
                    // An address not seen before gets the next number, and a known one keeps its
                    // own.
                    if (!ids.count(o)) ids[o] = created++;
                    spawned += (spawned.empty() ? "" : " ") + std::to_string(ids[o]);
                    held.push_back(o);
                    break;
                }
                case 'z':
                    kill(held.back());
                    held.pop_back();
                    EXPECT_FALSE(static_cast<PoolEntry*>(lastKilled)->gameObject()->activeSelf()) << "hidden";
                    break;
                case 'a':
                    kill(held.front());
                    held.erase(held.begin());
                    break;
                case 'r':
                    // The object is already free. If this pushed it a second time, the two spawns
                    // that follow in "szrss" would hand the same object to two holders and read "0
                    // 0 0" in place of "0 0 1".
                    kill(lastKilled);
                    break;
                case 'd':
                    // The destroy is immediate, so the pool's stack holds a dead entry when the
                    // next letter spawns.
                    DestroyImmediate(static_cast<PoolEntry*>(lastKilled)->gameObject());
                    ids.erase(lastKilled);  // its address may be reused by the next object
                    break;
            }
        }
        // An object turned away by a full stack is destroyed at a later point, so a frame has to
        // pass before the count.
        Engine::Step();
        EXPECT_EQ(spawned, row.spawned);
        EXPECT_EQ(int(FindObjectsByType<PoolEntry>(true).size()), row.liveObjects);
    }
}

TEST_F(TypedPoolTest, ManagerUsesTheFirstActivePoolOfTheType) {
    LoadScene("Pools", LoadSceneMode::Single);
    struct Row {
        PoolType type;
        const char* pool;  // the name of the pool whose objects are counted, or nullptr for none found
    };
    const Row rows[] = {
        {PoolType::Nextbot, "FirstBots"},
        {PoolType::AudioPlayer, "Sounds"},
        {PoolType::Toilet, nullptr},  // its pool was on an inactive child when the manager was created
    };
    // Switched on only after the manager exists. The Toilet row then shows that a pool activated
    // later is still not found.
    GameObject::Find("Manager")->transform()->Find("Off")->gameObject()->SetActive(true);
    for (const Row& row : rows) {
        SCOPED_TRACE(PoolTypeName(row.type));
        LogCapture logs;
        IPoolObject* o = PoolManager::SpawnObject(row.type);
        if (!row.pool) {
            EXPECT_FALSE(o);
            EXPECT_TRUE(logs.Has(LogLevel::Error, "No pool found for type " + PoolTypeName(row.type) + "."));
            continue;
        }
        ASSERT_TRUE(o);
        // An object goes back to the pool that made it, so the free count that rises tells which
        // pool served the request.
        static_cast<PoolEntry*>(o)->Kill();
        Pool* expected = GameObject::Find(row.pool)->GetComponent<Pool>();
        EXPECT_EQ(expected->freeCount(), 1) << "returned to the pool it came from";
    }
    EXPECT_EQ(GameObject::Find("SecondBots")->GetComponent<Pool>()->freeCount(), 0) << "never used";
}

// The services scene's manager holds the sound players, a level's its enemies: each type is found in
// whichever live manager has it, the latest created first, in either loading order.
TEST_F(TypedPoolTest, EveryLiveManagerIsAskedTheLatestFirst) {
    for (bool levelFirst : {false, true}) {
        SCOPED_TRACE(levelFirst ? "level loaded first" : "services loaded first");
        ResetEngineForTests();
        SetUp();
        // This scene has sound players but no bots, while Pools has both. The bot request
        // therefore has one possible source in either order, and the sound request has two, which
        // reveals who is asked first.
        AddContent("scenes/Services.scene.json", R"({"name": "Services", "objects": [
          {"name": "ServiceManager", "components": [{"type": "PoolManager"}], "children": [
            {"name": "ServiceSounds", "components": [{"type": "Pool", "_poolType": "AudioPlayer",
               "_template": {"template": "templates/Sound.template.json"}}]}]}]})");
        LoadScene(levelFirst ? "Pools" : "Services", LoadSceneMode::Single);
        // Additive keeps the first scene loaded, so two managers are alive at once.
        LoadScene(levelFirst ? "Services" : "Pools", LoadSceneMode::Additive);
        LogCapture logs;
        auto* bot = static_cast<PoolEntry*>(PoolManager::SpawnObject(PoolType::Nextbot));
        ASSERT_TRUE(bot);
        bot->Kill();
        EXPECT_EQ(GameObject::Find("FirstBots")->GetComponent<Pool>()->freeCount(), 1);
        auto* sound = static_cast<SimplePoolEntry*>(PoolManager::SpawnObject(PoolType::AudioPlayer));
        ASSERT_TRUE(sound);
        EXPECT_EQ(sound->gameObject()->scene().name(), levelFirst ? "Services" : "Pools")
            << "the latest manager is asked first";
        // When Services was loaded last, its manager was asked for a bot first and had none. That
        // miss must not be logged while another manager can still answer.
        EXPECT_FALSE(logs.Has(LogLevel::Error, "No pool"));

        // From here on only the Services manager may answer. A reference to the unloaded manager
        // or its pools would show in the two requests below.
        SceneManager::UnloadSceneAsync("Pools");
        Engine::Steps(2);
        EXPECT_FALSE(PoolManager::SpawnObject(PoolType::Nextbot)) << "the level's pools went with it";
        EXPECT_TRUE(PoolManager::SpawnObject(PoolType::AudioPlayer)) << "the services' pools remain";
    }
}

TEST_F(TypedPoolTest, FailuresAreLoggedAndGiveNone) {
    LogCapture logs;
    // No scene has been loaded yet, so there is no manager to ask. The error is the same one a
    // manager without a fitting pool gives.
    EXPECT_FALSE(PoolManager::SpawnObject(PoolType::Nextbot)) << "no manager";
    EXPECT_TRUE(logs.Has(LogLevel::Error, "No pool found for type Nextbot."));

    Pool* plain = MakePool(5, "templates/Plain.template.json");
    EXPECT_FALSE(plain->Spawn());
    EXPECT_TRUE(logs.Has(LogLevel::Error, "has no IPoolObject component"));
    // The copy made from Plain is only found unusable after it has been instantiated, and its
    // destruction takes effect with the frame. The one Transform left is that of the pool itself.
    Engine::Step();
    EXPECT_EQ(FindObjectsByType<Transform>(true).size(), 1u) << "the unusable copy is destroyed";

    Pool* empty = MakePool(5);
    // MakePool filled in the default template, so it is taken out again to reach this case.
    empty->_template = nullptr;
    EXPECT_FALSE(empty->Spawn());
    EXPECT_TRUE(logs.Has(LogLevel::Error, "no object template"));
}

TEST_F(TypedPoolTest, SimpleEntryReturnsItselfAfterItsActivatorDelay) {
    LoadScene("Pools", LoadSceneMode::Single);
    auto* entry = static_cast<SimplePoolEntry*>(PoolManager::SpawnObject(PoolType::AudioPlayer));
    ASSERT_TRUE(entry);
    Pool* sounds = GameObject::Find("Sounds")->GetComponent<Pool>();
    Engine::Steps(3);  // 0.05 s of the 0.1 s delay
    EXPECT_TRUE(entry->gameObject()->activeSelf());
    EXPECT_EQ(sounds->freeCount(), 0);
    // Seven frames in all, about 0.117 s, which is past the 0.1 s delay. Nothing here calls Kill;
    // the entry returns because its activator hid it.
    Engine::Steps(4);
    EXPECT_FALSE(entry->gameObject()->activeSelf());
    EXPECT_EQ(sounds->freeCount(), 1);
    // Taken again, it hides and returns again.
    EXPECT_EQ(PoolManager::SpawnObject(PoolType::AudioPlayer), entry);
    EXPECT_TRUE(entry->gameObject()->activeSelf());
    // The delay must start afresh on the second take, so the same seven frames are enough again.
    Engine::Steps(7);
    EXPECT_EQ(sounds->freeCount(), 1);
}

TEST_F(TypedPoolTest, ObjectsLiveInThePoolsSceneSoALevelUnloadLeavesTheStackSound) {
    Scene pools = LoadScene("Pools", LoadSceneMode::Single);
    Scene level = LoadScene("Level");
    // New objects normally land in the active scene. Making Level active shows that the pool
    // places its objects in its own scene, since otherwise the unload below would take them along.
    ASSERT_TRUE(SceneManager::SetActiveScene(level));

    auto* a = static_cast<PoolEntry*>(PoolManager::SpawnObject(PoolType::Nextbot));
    auto* b = static_cast<PoolEntry*>(PoolManager::SpawnObject(PoolType::Nextbot));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->gameObject()->scene(), pools) << "not the active scene";
    a->Kill();
    b->Kill();

    auto op = SceneManager::UnloadSceneAsync(level);
    for (int i = 0; i < 10 && !op->isDone(); ++i)
        Engine::Step();
    ASSERT_TRUE(op->isDone());
    // The raw pointers would compare as non-null even if the objects were gone, so the check goes
    // through Ref.
    Ref<PoolEntry> aRef(a), bRef(b);
    EXPECT_TRUE(aRef && bRef) << "free objects survive another scene's unload";
    // The stack gives back the last returned first: b was killed after a, so b comes out before
    // it.
    EXPECT_EQ(PoolManager::SpawnObject(PoolType::Nextbot), b);
    EXPECT_EQ(PoolManager::SpawnObject(PoolType::Nextbot), a);
}

}  // namespace
