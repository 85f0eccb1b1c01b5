// The siege's wave cycle: which wave data each wave uses, when a wave ends, the countdown under a paused
// clock, and spawn points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/log/LogCapture.h"
#include "game/modes/siege/SiegeWavesManager.h"
#include "tests/support/ContentHelpers.h"

namespace {

// Runs the wave cycle from JSON content: enemy templates, a wave config and a scene holding two
// spawn points, a spawner and the manager. Build writes that content, loads the scene and
// subscribes to the kill and wave-end events, so a test calls it before touching the manager.
// Tests then step frames, kill the living enemies and compare the wave counter, the event counts
// and which template's enemies appeared. The counter goes up as a countdown starts, so wave data
// is picked with the raised number, held at the last entry.
std::string EnemyTemplate(const std::string& name) {
    return R"({"name": ")" + name + R"(", "components": [
      {"type": "HealthController", "_initSelf": true, "_startHp": 10}, {"type": "WandMe"},
      {"type": "SiegeEnemy", "experienceDropOnDeath": 5, "disableWandMeDetection": true}]})";
}

class SiegeTest : public ::testing::Test {
  protected:
    // `waves`: the JSON list of wave records; enemies are templates A, B and C.
    void Build(const std::string& waves, float timeBetweenWaves, float timeBetweenEnemies,
               int startIndex = 0) {
        // All three templates are added whatever the waves use. The content has to be in place
        // before the scene is loaded, because the scene leads to the config and the config to the
        // templates.
        for (const char* name : {"A", "B", "C"})
            testsupport::AddContent(std::string("templates/") + name + ".template.json", EnemyTemplate(name));
        testsupport::AddContent("data/Waves.asset.json",
                                R"({"type": "SiegeWavesConfig", "timeBetweenWaves": )" +
                                    std::to_string(timeBetweenWaves) + R"(, "wavesDataList": )" + waves +
                                    "}");
        // The two spawn points lie at x 0 and x 10, so an enemy's x tells which one it came from.
        // The manager finds the spawner by its id.
        testsupport::AddContent("scenes/Siege.scene.json",
                                R"({"name": "Siege", "objects": [
          {"name": "P0", "id": "p0", "position": [0, 0, 0]}, {"name": "P1", "id": "p1", "position": [10, 0, 0]},
          {"name": "Spawner", "components": [{"type": "SiegeEnemySpawner", "id": "spawner",
            "spawnPoints": [{"ref": "p0"}, {"ref": "p1"}], "timeBetweenEnemies": )" +
                                    std::to_string(timeBetweenEnemies) + R"(}]},
          {"name": "Waves", "components": [{"type": "SiegeWavesManager", "enemySpawner": {"ref": "spawner"},
            "currentWaveIndex": )" + std::to_string(startIndex) +
                                    R"(, "siegeWavesConfig": {"asset": "data/Waves.asset.json"}}]}]})");
        testsupport::LoadScene("Siege");
        manager = SiegeWavesManager::Instance.get();
        ASSERT_TRUE(manager);
        // Subscribed after loading, since the manager comes from the scene, and before the test
        // steps any frames.
        manager->enemySpawner->OnEnemyKilledEvent.Subscribe([this](SiegeEnemy*) { ++kills; });
        manager->OnWaveFinishedEvent.Subscribe([this] { ++wavesFinished; });
    }
    // Builds one wave record. Text in extra lands after the enemy list inside the same object, so
    // it must begin with a comma. An empty enemies string gives a wave without enemies.
    static std::string Wave(const std::string& enemies, const std::string& extra = "") {
        return R"({"enemiesData": [)" + enemies + "]" + extra + "}";
    }
    static std::string Group(const char* name, int count) {
        return R"({"count": )" + std::to_string(count) + R"(, "enemyPrefab": {"template": "templates/)" +
               name + R"(.template.json"}})";
    }
    // The living enemies, by template name.
    static std::vector<SiegeEnemy*> Alive(const std::string& name) {
        std::vector<SiegeEnemy*> found;
        // Spawned enemies carry the template's name with "(Clone)" added. A killed enemy can still
        // be found in the scene, so death is checked too.
        for (SiegeEnemy* e : engine::FindObjectsByType<SiegeEnemy>())
            if (e->gameObject()->name() == name + "(Clone)" && !e->GetHealthController()->IsDeath())
                found.push_back(e);
        return found;
    }
    static void KillAll() {
        for (SiegeEnemy* e : engine::FindObjectsByType<SiegeEnemy>())
            e->GetHealthController()->Kill();
    }
    // Turns seconds into frames at 60 a second. Adding one half rounds to the nearest frame, so
    // 0.7 s is 42 frames even if the float product falls just short.
    void StepSeconds(float s) { engine::Engine::Steps(int(s * 60 + 0.5f)); }

    SiegeWavesManager* manager = nullptr;
    int kills = 0;
    int wavesFinished = 0;
};

TEST_F(SiegeTest, CounterRaisedBeforeEachWaveSoWavesUseEntriesOneTwoTwo) {
    Build("[" + Wave(Group("A", 1)) + "," + Wave(Group("B", 1)) + "," + Wave(Group("C", 1)) + "]", 0.5f,
          0.1f);
    std::vector<std::string> used;
    for (int wave = 1; wave <= 4; ++wave) {
        // 42 frames outlast the 30-frame countdown, so the wave has begun and its enemy is out.
        StepSeconds(0.7f);
        EXPECT_EQ(manager->GetCurrentWaveIndex(), wave);
        ASSERT_TRUE(manager->GetWaveActive()) << "wave " << wave;
        for (const char* name : {"A", "B", "C"})
            if (!Alive(name).empty()) used.push_back(name);
        KillAll();
        // Six frames let the wait after the killed enemy run out, so the wave ends and the next
        // countdown begins.
        StepSeconds(0.1f);
    }
    // The counter is 1 in the first wave and picks entry 1, which is B. Wave 2 picks C, and waves
    // 3 and 4 lie past the end and stay on C.
    EXPECT_EQ(used, (std::vector<std::string>{"B", "C", "C", "C"}));
    EXPECT_EQ(kills, 4);
}

TEST_F(SiegeTest, CounterStartingBelowZeroUsesTheFirstEntry) {
    // Starting at -1, the first raise gives 0 and so picks entry 0.
    Build("[" + Wave(Group("A", 1)) + "," + Wave(Group("B", 1)) + "]", 0.1f, 0.1f, -1);
    StepSeconds(0.2f);
    EXPECT_EQ(manager->GetCurrentWaveIndex(), 0);
    EXPECT_EQ(Alive("A").size(), 1u);
}

TEST_F(SiegeTest, WaveEndsOnlyAfterTheWaitThatFollowsItsLastEnemy) {
    // Without a countdown the first frame opens the wave. Spawns follow at 0, 0.5 and 1.0 s, and
    // the last wait ends at about 1.5 s.
    Build("[" + Wave(Group("A", 2) + "," + Group("B", 1)) + "]", 0.0f, 0.5f);
    engine::Engine::Step();
    ASSERT_TRUE(manager->GetWaveActive());
    EXPECT_EQ(Alive("A").size(), 1u);
    StepSeconds(0.5f);
    EXPECT_EQ(Alive("A").size(), 2u);
    EXPECT_TRUE(Alive("B").empty());
    StepSeconds(0.5f);
    EXPECT_EQ(Alive("B").size(), 1u) << "A, wait, A, wait, B";
    KillAll();
    engine::Engine::Step();
    EXPECT_TRUE(manager->GetWaveActive()) << "the wait after the last enemy is still running";
    EXPECT_EQ(wavesFinished, 0);
    StepSeconds(0.5f);
    EXPECT_EQ(wavesFinished, 1);
    EXPECT_EQ(manager->GetCurrentWaveIndex(), 2) << "the next countdown started with the wave's end";
}

TEST_F(SiegeTest, PausedClockFreezesTheCountdownButKeepsItsUpdates) {
    Build("[" + Wave(Group("A", 1)) + "]", 2.0f, 0.1f);
    int updates = 0;
    manager->OnCountdownUpdatedEvent.Subscribe([&] { ++updates; });
    StepSeconds(0.5f);
    const float left = manager->GetTimeUntilNextWave();
    // Despite its name the value is a fraction from 0 to 1: about 1.5 s left of 2 gives 0.75.
    EXPECT_NEAR(manager->GetPercentOfTimeLeftUntilNextWave(), left / 2.0f, 1e-6f);
    engine::Time::SetTimeScale(0);
    // Clears the updates from the running half second, so the count below covers just the 30
    // paused frames.
    updates = 0;
    engine::Engine::Steps(30);
    EXPECT_EQ(manager->GetTimeUntilNextWave(), left);
    EXPECT_EQ(updates, 30);
    engine::Time::SetTimeScale(1);
    // About 1.5 s was left, so two running seconds carry the countdown to its end.
    StepSeconds(2.0f);
    EXPECT_TRUE(manager->GetWaveActive());
}

TEST_F(SiegeTest, SpawnPointOutOfRangeFallsBackToTheFirstWithAWarning) {
    // Capturing starts before the scene is built, so a warning from any later point is caught.
    engine::LogCapture logs;
    // Index 7 is past the two points, whose indexes are 0 and 1. The enemy must still appear, at
    // the first point's x of 0.
    Build("[" + Wave(Group("A", 1), R"(, "limitSpawnPoints": true, "usedSpawnPointsIndexes": [7])") + "]",
          0.0f, 0.1f);
    engine::Engine::Step();
    ASSERT_EQ(Alive("A").size(), 1u);
    EXPECT_EQ(Alive("A")[0]->transform()->position().x, 0.0f);
    EXPECT_TRUE(logs.Has(engine::LogLevel::Warning, "Spawn point is out of range"));
}

TEST_F(SiegeTest, ListedSpawnPointIsUsed) {
    Build("[" + Wave(Group("A", 3), R"(, "limitSpawnPoints": true, "usedSpawnPointsIndexes": [1])") + "]",
          0.0f, 0.0f);
    StepSeconds(0.2f);
    for (SiegeEnemy* e : Alive("A"))
        EXPECT_EQ(e->transform()->position().x, 10.0f);
}

TEST_F(SiegeTest, EmptyWavesWithoutCountdownAdvanceOncePerFrameInsteadOfLockingUp) {
    Build("[" + Wave("") + "]", 0.0f, 0.1f);
    engine::Engine::Steps(5);
    // One empty wave ends per frame, give or take one over five frames. A cycle that did not wait
    // for the next frame would start and finish waves without end inside a single step.
    EXPECT_GE(wavesFinished, 4);
    EXPECT_LE(wavesFinished, 6);
}

TEST_F(SiegeTest, EnemiesComeWithTheirGrabTargetSwitchedOff) {
    Build("[" + Wave(Group("A", 1)) + "]", 0.0f, 0.1f);
    engine::Engine::Steps(2);
    ASSERT_EQ(Alive("A").size(), 1u);
    // The template sets the switch on SiegeEnemy, but it is read back from the WandMe beside it,
    // so this proves the setting was passed on.
    EXPECT_TRUE(Alive("A")[0]->GetComponent<WandMe>()->GetDisableForWandDetection());
}

}  // namespace
