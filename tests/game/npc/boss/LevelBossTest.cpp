// The boss cycle: a caged boss waits out the countdown frozen, is released, and each kill puts a new cage
// at another point.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/StaticReset.h"
#include "engine/log/LogCapture.h"
#include "game/core/pause/PauseObjectsStateController.h"
#include "game/npc/boss/BossCageEvents.h"
#include "game/npc/boss/LevelBoss.h"
#include "tests/support/ContentHelpers.h"

namespace {

// DESTROY and GLOBAL are placeholders, and the text is not valid JSON until Build has replaced
// them. The boss is a child of the cage, so leaving it shows as a missing parent, and its health
// starts itself at 10 points without a call from the test.
const char* kCage = R"({
  "name": "Cage",
  "components": [{"type": "BossCage", "id": "cage", "boss": {"ref": "boss"}, "destroyOnBreak": DESTROY,
    "unPauseGloballyOnBreak": GLOBAL}],
  "children": [{
    "name": "Boss",
    "components": [
      {"type": "HealthController", "id": "hp", "_initSelf": true, "_startHp": 10},
      {"type": "PauseObject", "id": "pause"},
      {"type": "Boss", "id": "boss", "bossName": "Brute", "healthController": {"ref": "hp"},
       "bossPause": {"ref": "pause"}}
    ]
  }]
})";

// Writes the child points as JSON, spaced 10 apart on x so that a boss's x tells which point was
// used: three points give 0, 10 and 20. The inactive one is at 99, a value no active point has in
// these tests.
std::string Points(int count, bool withInactive) {
    std::string children;
    for (int i = 0; i < count; ++i) {
        if (i) children += ",";
        children +=
            R"({"name": "P)" + std::to_string(i) + R"(", "position": [)" + std::to_string(i * 10) + ",0,0]}";
    }
    // The comma is needed only after an earlier point; with a count of 0 it would break the array.
    if (withInactive)
        children +=
            std::string(count ? "," : "") + R"({"name": "Off", "active": false, "position": [99,0,0]})";
    return children;
}

class LevelBossTest : public ::testing::Test {
  protected:
    // Writes the cage and the scene, loads the scene and runs it for two frames. Tests therefore
    // start with a cage standing, or, with a countdown of 0, with the boss already released.
    void Build(int points, float countdown, bool destroyOnBreak = true, bool withInactive = false,
               bool unPauseGlobally = false) {
        std::string cage = kCage;
        // The search is case-sensitive, so it skips the key destroyOnBreak and finds the
        // placeholder; 7 and 6 are the placeholders' lengths.
        cage.replace(cage.find("DESTROY"), 7, destroyOnBreak ? "true" : "false");
        cage.replace(cage.find("GLOBAL"), 6, unPauseGlobally ? "true" : "false");
        testsupport::AddContent("templates/Cage.template.json", cage);
        testsupport::AddContent("scenes/Boss.scene.json", R"({"name": "Boss", "objects": [
          {"name": "Pause", "components": [{"type": "PauseObjectsContainer", "id": "container"},
            {"type": "PauseObjectsStateController", "pauseObjectsContainer": {"ref": "container"}}]},
          {"id": "points", "name": "Points", "children": [)" + Points(points, withInactive) +
                                                              R"(]},
          {"name": "Level", "components": [{"type": "LevelBoss", "cageSpawnPositionsParent": {"ref": "points"},
            "cagePrefab": {"template": "templates/Cage.template.json"}, "timeBeforeActivation": )" +
                                                              std::to_string(countdown) + R"(,
            "spawnOnStart": true}]}]})");
        testsupport::LoadScene("Boss");
        level = LevelBoss::Instance.get();
        ASSERT_TRUE(level);
        // Subscribed before the first frame, otherwise the single update of a zero countdown would
        // be missed.
        level->OnUpdated.Subscribe([this] { ++updates; });
        engine::Engine::Steps(2);  // the level's first frame places the first cage; the boss's follows
    }
    // The one boss that is still alive (released or caged).
    static Boss* AliveBoss() {
        Boss* alive = nullptr;
        // A killed boss can still be in the scene, so the dead are passed over. Null means that
        // none is alive.
        for (Boss* b : engine::FindObjectsByType<Boss>())
            if (!b->GetHealthController()->IsDeath()) {
                EXPECT_EQ(alive, nullptr) << "one boss at a time";
                alive = b;
            }
        return alive;
    }
    // Steps until the standing cage has broken (at most `max` frames).
    Boss* RunToRelease(int max = 200) {
        // The boss is read before stepping, because afterwards the level no longer has a cage to
        // ask. The result is null if no cage stood at the start.
        Boss* boss = level->GetBossCage() ? level->GetBossCage()->GetBoss() : nullptr;
        // Running out of frames fails nothing here, so the caller has to check that the release
        // took place.
        for (int i = 0; i < max && level->GetBossCage(); ++i)
            engine::Engine::Step();
        return boss;
    }

    LevelBoss* level = nullptr;
    int updates = 0;
};

// Follows one cage from frozen to free. The 0.5 s countdown is about 30 frames, so after Build's
// two and one more the timer is still running.
TEST_F(LevelBossTest, CagedBossStaysFrozenUntilTheCountdownEndsThenFightsOnItsOwn) {
    Build(3, 0.5f);
    BossCage* cage = level->GetBossCage();
    ASSERT_TRUE(cage);
    Boss* boss = cage->GetBoss();
    engine::Engine::Step();
    EXPECT_TRUE(level->GetTimerActive());
    EXPECT_FALSE(boss->GetBossPause()->IsEnabled()) << "the cage holds its boss paused";
    EXPECT_GT(level->GetTimeBeforeActivationLeft(), 0.0f);

    int before = updates;
    RunToRelease();
    EXPECT_FALSE(level->GetTimerActive());
    EXPECT_GT(updates, before);
    EXPECT_LE(level->GetTimeBeforeActivationLeft(), 0.0f);
    // The time left is not clamped at zero. A frame is about 0.017 s, so the bound of -0.05 leaves
    // some room.
    EXPECT_GT(level->GetTimeBeforeActivationLeft(), -0.05f) << "overshoot is at most one frame";
    engine::Engine::Step();
    EXPECT_TRUE(boss->GetBossPause()->IsEnabled());
    EXPECT_EQ(boss->transform()->parent(), nullptr) << "a released boss leaves its cage";
    EXPECT_EQ(engine::GameObject::Find("Cage(Clone)"), nullptr) << "the cage is destroyed on break";
}

// A level paused as a whole keeps a released boss frozen unless its cage asks the controller to let it go.
TEST_F(LevelBossTest, GlobalUnpauseOnBreakIsTheCagesChoice) {
    // Each pass needs a fresh engine, and the update counter has to be cleared by hand because it
    // belongs to the fixture.
    for (bool global : {false, true}) {
        SCOPED_TRACE(global);
        engine::ResetEngineForTests();
        updates = 0;
        Build(2, 0.1f, true, false, global);
        Boss* boss = AliveBoss();
        ASSERT_TRUE(boss);
        ASSERT_TRUE(PauseObjectsStateController::Instance);
        // Adds the controller's pause to the cage's own while the cage still stands: 0.1 s is 6
        // frames and Build has used 2. The break lifts the cage's hold in both passes, so only the
        // global flag decides the result.
        PauseObjectsStateController::Instance->PauseTarget(boss->GetBossPause());
        RunToRelease();
        engine::Engine::Step();
        EXPECT_EQ(boss->GetBossPause()->IsEnabled(), global);
    }
}

// The cage is placed and broken within Build's two frames, so the level has no current cage and
// its boss is already without a parent.
TEST_F(LevelBossTest, ZeroCountdownReleasesOnTheFirstStepWithOneUpdate) {
    Build(2, 0.0f);
    EXPECT_EQ(level->GetBossCage(), nullptr);
    EXPECT_EQ(updates, 1);
    ASSERT_TRUE(AliveBoss());
    EXPECT_EQ(AliveBoss()->transform()->parent(), nullptr);
}

// Twelve rounds over three points leave room for each one to turn up, which the set's size
// confirms at the end.
TEST_F(LevelBossTest, EachKillPlacesTheNextCageAtAnotherActivePoint) {
    Build(3, 0.0f, /*destroyOnBreak=*/true, /*withInactive=*/true);
    std::set<float> seen;
    // No point has x = -1, so the first round cannot fail the comparison with the previous place.
    float last = -1;
    for (int kill = 0; kill < 12; ++kill) {
        Boss* boss = AliveBoss();
        ASSERT_TRUE(boss) << "kill " << kill;
        float x = boss->transform()->position().x;
        EXPECT_NE(x, last) << "a new cage never stands where the last one did";
        EXPECT_NE(x, 99.0f) << "inactive points are not used";
        seen.insert(x);
        last = x;
        boss->GetHealthController()->Kill();
        // With no countdown, this one frame is enough for the next round to find a living boss at
        // its new point.
        engine::Engine::Step();  // the next boss's first frame
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(LevelBossTest, SurvivingCageStaysEmptyWhileTheNextStandsElsewhere) {
    Build(2, 0.0f, /*destroyOnBreak=*/false);
    // Found by search, since the level lets go of a cage once it has broken.
    BossCage* first = engine::FindFirstObjectByType<BossCage>();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->transform()->childCount(), 0) << "the old cage stays, empty";
    AliveBoss()->GetHealthController()->Kill();
    engine::Engine::Step();
    auto cages = engine::FindObjectsByType<BossCage>();
    ASSERT_EQ(cages.size(), 2u);
    // With two points the second cage has only the other one to go to, so the order of the search
    // result does not matter.
    EXPECT_NE(cages[0]->transform()->position().x, cages[1]->transform()->position().x);
}

// The rule of choosing another point gives way when there is none: the cycle goes on at x = 0 with
// a warning instead of stopping.
TEST_F(LevelBossTest, WithOnePointTheNextCageReusesItAndWarns) {
    engine::LogCapture logs;
    Build(1, 0.0f);
    AliveBoss()->GetHealthController()->Kill();
    engine::Engine::Step();
    ASSERT_TRUE(AliveBoss()) << "the cycle goes on";
    EXPECT_EQ(AliveBoss()->transform()->position().x, 0.0f);
    EXPECT_TRUE(logs.Has(engine::LogLevel::Warning, "one cage point only"));
}

// The points object exists but has no children, so the level logs an error and keeps running
// without a cage. The cage template can be bare because it is never placed.
TEST(LevelBossNoPoints, LogsAndPlacesNothing) {
    engine::LogCapture logs;
    testsupport::AddContent("templates/Cage.template.json",
                            R"({"name": "Cage", "components": [{"type": "BossCage"}]})");
    testsupport::AddContent("scenes/Boss.scene.json", R"({"name": "Boss", "objects": [
      {"id": "points", "name": "Points"},
      {"name": "Level", "components": [{"type": "LevelBoss", "cageSpawnPositionsParent": {"ref": "points"},
        "cagePrefab": {"template": "templates/Cage.template.json"}, "spawnOnStart": true}]}]})");
    testsupport::LoadScene("Boss");
    engine::Engine::Steps(2);
    ASSERT_TRUE(LevelBoss::Instance);
    EXPECT_EQ(LevelBoss::Instance->GetBossCage(), nullptr);
    EXPECT_TRUE(logs.Has(engine::LogLevel::Error, "no active cage point"));
}

// No frame runs between loading and the break, so the relay must be connected by the time the
// scene has loaded. The cage here has no boss, and breaking it still reaches the listener.
TEST(BossCageEventsTest, RelaysTheBreakToItsList) {
    testsupport::AddContent("scenes/Cage.scene.json", R"({"name": "Cage", "objects": [
      {"name": "Cage", "components": [{"type": "BossCage", "id": "cage"},
        {"type": "BossCageEvents", "bossCage": {"ref": "cage"}}]}]})");
    testsupport::LoadScene("Cage");
    auto* events = engine::FindFirstObjectByType<BossCageEvents>();
    ASSERT_TRUE(events);
    int calls = 0;
    events->onBreak.AddListener([&] { ++calls; });
    events->bossCage->BreakCage();
    EXPECT_EQ(calls, 1);
}

}  // namespace
