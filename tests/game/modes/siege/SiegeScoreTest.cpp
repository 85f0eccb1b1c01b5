// The siege score and level, the paused reward choice of a level-up, the weapon rewards and the weapon
// pickup points.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "SiegeFixture.h"
#include "engine/core/Instantiate.h"
#include "engine/log/LogCapture.h"
#include "game/modes/sandbox/SpawnMeManager.h"
#include "game/modes/siege/NumberOfUnitsReward.h"
#include "game/modes/siege/RandomWeaponReward.h"
#include "game/modes/siege/SiegeLevelRewards.h"
#include "game/modes/siege/SiegeRewardsForScoreLevel.h"
#include "game/modes/siege/SiegeScore.h"
#include "game/modes/siege/SiegeSpawnUnitsManager.h"
#include "game/modes/siege/SiegeWeaponManager.h"
#include "game/modes/siege/SiegeWeaponSpawnPoint.h"
#include "game/player/controllers/PlayerController.h"
#include "game/player/kit/Character.h"
#include "game/player/kit/Inventory.h"
#include "game/player/kit/WeaponBehaviour.h"
#include "tests/game/player/support/KitStandIns.h"
#include "tests/support/ContentHelpers.h"

namespace siegetest {

namespace sk = Vellorin::Skelvane;

namespace {

using engine::Engine;

// Drives the siege's progression by raising kill events or setting the score, and its weapon side
// through rewards, the weapon manager and pickup points. BuildScore joins spawner, score, unit cap
// and level rewards: a kill adds score, each full level requests a reward and pauses the clock,
// and picking a listed reward starts it again. BuildArmedPlayer is a separate setup in which a
// weapon put away can return as a pickup. All weapons come from five small content assets whose
// number is also their inventory slot.
class SiegeScoreTest : public SiegeFixture {
  protected:
    void SetUp() override {
        // Weapon data W0..W4 for inventory slots 0..4 and their pickup templates.
        for (int i = 0; i < 5; ++i) {
            const std::string n = std::to_string(i);
            testsupport::AddContent("data/W" + n + ".asset.json",
                                    R"({"type": "WeaponInfo", "_inventoryIndex": )" + n + "}");
            // The raw strings are cut around the number and joined again. For slot 2 the result
            // names the template "W2" and points its _info at "data/W2.asset.json".
            testsupport::AddContent("templates/W" + n + ".template.json",
                                    R"({"name": "W)" + n + R"(", "components": [{"type": "WeaponPickable",
                "_info": {"asset": "data/W)" +
                                        n + R"(.asset.json"}, "_disableRandomAdOnStart": true}]})");
        }
    }
    // Gives the component of the template itself, not of an object in the scene. What a point puts
    // out is a copy, recognisable by "(Clone)" in its name.
    static WeaponPickable* Pickup(int i) {
        return testsupport::Template("templates/W" + std::to_string(i) + ".template.json")
            ->GetComponent<WeaponPickable>();
    }
    static WeaponInfo* Info(int i) { return Pickup(i)->Info(); }

    // The score over a spawner whose kills the test raises, with rewards and units beside it.
    void BuildScore(float perLevel, const std::vector<int>& unitRewards = {1}) {
        // Stays inactive until every reference is set, since the components on it refer to each
        // other as well as to the rewards.
        engine::GameObject* o = Inactive("Siege");
        spawner = o->AddComponent<SiegeEnemySpawner>();
        score = o->AddComponent<SiegeScore>();
        score->scorePerLevel = perLevel;
        score->enemySpawner = engine::Ref(spawner);
        registry = o->AddComponent<SpawnMeManager>();
        units = o->AddComponent<SiegeSpawnUnitsManager>();
        units->spawnMeManager = engine::Ref(registry);
        units->spawnUnitsOnStart = 3;
        rewards = o->AddComponent<SiegeLevelRewards>();
        rewards->siegeScore = engine::Ref(score);
        // Each reward sits on an object of its own. An empty list gives a siege whose level-ups
        // have nothing to offer.
        for (int by : unitRewards) {
            auto* reward = Object("Reward")->AddComponent<NumberOfUnitsReward>();
            reward->increaseNumberOfUnitsBy = by;
            rewards->siegeRewards.emplace_back(reward);
        }
        o->SetActive(true);
        Engine::Step();
    }
    // Reports a kill without killing: the enemy is alive at full health, and only its experience
    // value matters. The score has changed by the time this returns.
    void Kill(float worth) {
        engine::GameObject* o = Inactive("Enemy");
        Health(o, 10);
        auto* enemy = o->AddComponent<SiegeEnemy>();
        enemy->experienceDropOnDeath = worth;
        o->SetActive(true);
        spawner->OnEnemyKilledEvent.Invoke(enemy);
    }

    // The player's character with weapons in slots 0..2, slot 1 in hand, and the siege weapon manager.
    void BuildArmedPlayer() {
        engine::GameObject* character = Inactive("Character");
        character->AddComponent<DamageHandler>();
        engine::GameObject* holder = Object("Weapons", character);
        inventory = holder->AddComponent<sk::Inventory>();
        // The inventory's slots come from these three children, so weapon data for slots 0 to 2
        // has a counterpart here, while W3 and W4 serve only as pickups.
        for (int slot = 0; slot < 3; ++slot)
            Object("Weapon", holder)->AddComponent<kittest::StandInWeapon>();
        auto* kit = character->AddComponent<sk::Character>();
        kit->inventory = engine::Ref<sk::InventoryBehaviour>(inventory);
        kit->weaponIndexEquippedAtStart = 1;

        engine::GameObject* player = Inactive("Player");
        player->AddComponent<HealthController>();
        auto* controller = player->AddComponent<PlayerController>();
        controller->_maxHp = 100;
        controller->_fpsCharacter = engine::Ref(character);
        controller->_disableShowingToolAtStart = true;
        controller->_disableEquipWeaponOnSpawned = true;

        engine::GameObject* managerObject = Inactive("Weapons manager");
        weapons = managerObject->AddComponent<SiegeWeaponManager>();
        weapons->inventory = engine::Ref(inventory);
        for (int i = 0; i < 3; ++i)
            weapons->weapons.emplace_back(Pickup(i));

        // The player and the weapon manager refer to the character and its inventory, so the
        // character wakes first. After two frames slot 1 must be in hand, which the tests take as
        // their starting point.
        character->SetActive(true);
        player->SetActive(true);
        managerObject->SetActive(true);
        Engine::Steps(2);
        ASSERT_EQ(weapons->GetCurrentWeaponIndex(), 1);
    }
    // A point given a weapon offers it after the respawn interval, in seconds. Without one it
    // stays empty until something assigns a weapon to it.
    static SiegeWeaponSpawnPoint* Point(engine::Vector3 at, float respawn,
                                        WeaponPickable* onStart = nullptr) {
        engine::GameObject* o = Inactive("Point");
        o->transform()->SetPosition(at);
        auto* point = o->AddComponent<SiegeWeaponSpawnPoint>();
        point->respawnInterval = respawn;
        point->initializeOnStart = onStart != nullptr;
        point->onStartInitWeapon = engine::Ref(onStart);
        o->SetActive(true);
        return point;
    }
    // Also turns a missing pickup into a string, so tests can compare the result without a null
    // check.
    static std::string Offered(const SiegeWeaponSpawnPoint* point) {
        WeaponPickable* pickup = point->GetWeaponInstance();
        return pickup ? pickup->gameObject()->name() : "";
    }

    SiegeEnemySpawner* spawner = nullptr;
    SiegeScore* score = nullptr;
    SpawnMeManager* registry = nullptr;
    SiegeSpawnUnitsManager* units = nullptr;
    SiegeLevelRewards* rewards = nullptr;
    sk::Inventory* inventory = nullptr;
    SiegeWeaponManager* weapons = nullptr;
};

TEST_F(SiegeScoreTest, ScoreKeepsTheRemainderAndRaisesOneLevelUpPerLevelBeforeItsUpdate) {
    // Kills are applied first and then setScore, if given. The events string holds L for a
    // level-up and U for a score update, in the order raised.
    struct Case {
        std::vector<float> kills;
        float setScore;  // < 0: not set
        int level;
        float remainder;
        std::string events;
    };
    // With 100 per level, 250 gives two levels and keeps 50, as LLU: all level-ups come before the
    // one update. 40 and 60 give U, then LU, since exactly 100 completes a level and leaves 0.
    // Setting 230 acts like a kill worth as much, and 99.5 stays below the first level.
    const std::vector<Case> cases = {
        {{250}, -1, 2, 50, "LLU"},
        {{40, 60}, -1, 1, 0, "ULU"},
        {{}, 230, 2, 30, "LLU"},
        {{99.5f}, -1, 0, 99.5f, "U"},
    };
    for (const Case& c : cases) {
        engine::ResetEngineForTests();
        BuildScore(100, {});
        std::string events;
        score->OnLevelUpEvent.Subscribe([&] { events += 'L'; });
        score->OnScoreUpdatedEvent.Subscribe([&] { events += 'U'; });
        for (float worth : c.kills)
            Kill(worth);
        if (c.setScore >= 0) score->SetScore(c.setScore);
        EXPECT_EQ(score->GetCurrentLevel(), c.level) << events;
        EXPECT_FLOAT_EQ(score->Score(), c.remainder);
        EXPECT_EQ(events, c.events);
        // The handlers write to a string that lives only for this pass, so they are removed before
        // it goes out of scope.
        score->OnLevelUpEvent.Clear();
        score->OnScoreUpdatedEvent.Clear();
    }
}

TEST_F(SiegeScoreTest, ALevelSizeOfZeroIsReportedInsteadOfLoopingForever) {
    // Starts before the score is built, so the error is caught whether it is logged on waking or
    // on the kill.
    engine::LogCapture logs;
    BuildScore(0, {});
    Kill(10);
    EXPECT_EQ(score->GetCurrentLevel(), 0);
    // The points of the kill are kept although no level can be reached.
    EXPECT_FLOAT_EQ(score->Score(), 10);
    EXPECT_TRUE(logs.Has(engine::LogLevel::Error, "scorePerLevel must be greater than 0"));
}

TEST_F(SiegeScoreTest, LevelUpPausesTheClockUntilAListedRewardIsPicked) {
    BuildScore(100, {2});
    SiegeReward* listed = rewards->GetPossibleRewards()[0].get();
    auto* unlisted = Object("Other")->AddComponent<NumberOfUnitsReward>();
    int requests = 0, choices = 0, claimed = 0;
    rewards->OnRewardChooseRequestEvent.Subscribe([&] { ++requests; });
    rewards->OnRewardChooseEvent.Subscribe([&] { ++choices; });
    listed->OnRewardClaimed.Subscribe([&] { ++claimed; });

    Kill(250);
    // The 250 points cross two levels in one call. Both raise a request, but a single pick below
    // is enough to resume the game.
    EXPECT_EQ(requests, 2) << "two levels, two requests, one choice";
    EXPECT_TRUE(Paused());
    const double frozen = engine::Time::time();
    Engine::Steps(10);
    // Frames still run while paused; only game time stands still. That is why the comparison can
    // be exact.
    EXPECT_EQ(engine::Time::time(), frozen);

    // Neither a reward outside the list nor null may grant anything, raise the choice event or
    // lift the pause.
    rewards->SelectReward(unlisted);
    rewards->SelectReward(nullptr);
    EXPECT_TRUE(Paused()) << "a reward not offered changes nothing";
    EXPECT_EQ(units->GetMaxSpawnUnits(), 3);
    EXPECT_EQ(choices, 0);

    rewards->SelectReward(listed);
    // The starting cap of 3 plus the reward's 2.
    EXPECT_EQ(units->GetMaxSpawnUnits(), 5);
    EXPECT_EQ(claimed, 1);
    EXPECT_EQ(choices, 1);
    EXPECT_FALSE(Paused());
    Engine::Steps(10);
    EXPECT_GT(engine::Time::time(), frozen);
    rewards->OnRewardChooseRequestEvent.Clear();
    rewards->OnRewardChooseEvent.Clear();
    listed->OnRewardClaimed.Clear();
}

TEST_F(SiegeScoreTest, ALevelUpWithNothingToOfferDoesNotStopTheGame) {
    engine::LogCapture logs;
    BuildScore(100, {});
    Kill(100);
    EXPECT_EQ(score->GetCurrentLevel(), 1);
    // Pausing here would leave the player stuck, because only picking a reward starts the clock
    // again. The level itself still counts.
    EXPECT_FALSE(Paused());
    EXPECT_TRUE(logs.Has(engine::LogLevel::Error, "no rewards to offer"));
}

TEST_F(SiegeScoreTest, RandomWeaponNeverGivesTheWeaponInHand) {
    BuildArmedPlayer();
    auto* reward = Object("Reward")->AddComponent<RandomWeaponReward>();
    reward->weaponOptions = {engine::Ref(Info(0)), engine::Ref(Info(1))};
    // With only slots 0 and 1 to choose from, leaving out the weapon in hand forces the other one,
    // so the index must flip every round. A pick that ignored the hand could pass one round by
    // luck, but hardly eight in a row.
    for (int round = 0; round < 8; ++round) {
        const int before = weapons->GetCurrentWeaponIndex();
        reward->ClaimReward();
        // Switching weapons takes a few frames, so the index is read only afterwards.
        Engine::Steps(3);
        EXPECT_EQ(weapons->GetCurrentWeaponIndex(), 1 - before) << "round " << round;
    }
    // The only option is the one in hand: nothing changes.
    reward->weaponOptions = {engine::Ref(Info(weapons->GetCurrentWeaponIndex()))};
    const int inHand = weapons->GetCurrentWeaponIndex();
    reward->ClaimReward();
    Engine::Steps(3);
    EXPECT_EQ(weapons->GetCurrentWeaponIndex(), inHand);
}

TEST_F(SiegeScoreTest, WeaponPutAwayReappearsAtTheDedicatedPointReplacingItsPickup) {
    BuildArmedPlayer();
    SiegeWeaponSpawnPoint* point = Point({5, 0, 0}, 1, Pickup(2));
    weapons->siegeSpawnPoint = engine::Ref(point);
    // 1.1 s is 66 frames, just past the interval of 1 s, so the first pickup is certain to be out.
    StepSeconds(1.1f);
    ASSERT_EQ(Offered(point), "W2(Clone)");

    weapons->SetWeapon(Info(0));  // slot 1 goes away
    Engine::Steps(3);
    ASSERT_EQ(weapons->GetCurrentWeaponIndex(), 0);
    // The manager remembers the slot that was put away, and this is the weapon the point will
    // offer next.
    EXPECT_EQ(weapons->GetPreviousWeaponIndex(), 1);
    EXPECT_EQ(Offered(point), "") << "the old pickup went at once";
    // Searches the whole scene: the old pickup is gone and the new one is not out early. The
    // templates do not count as scene objects.
    EXPECT_TRUE(engine::FindObjectsByType<WeaponPickable>().empty());
    StepSeconds(1.1f);
    EXPECT_EQ(Offered(point), "W1(Clone)");
}

TEST_F(SiegeScoreTest, PointOffersItsWeaponAfterTheIntervalAndAgainAfterEachPickup) {
    SiegeWeaponSpawnPoint* point = Point({5, 0, 0}, 1, Pickup(0));
    // Set after the point has woken but before its first pickup, which is soon enough because the
    // offset is applied when the pickup is placed.
    point->spawnPointOffset = {0, 1, 0};
    StepSeconds(0.5f);
    EXPECT_EQ(Offered(point), "");
    // 0.5 s and 0.6 s together pass the interval of 1 s, while the first half alone did not.
    StepSeconds(0.6f);
    ASSERT_EQ(Offered(point), "W0(Clone)");
    EXPECT_EQ(point->GetWeaponInstance()->transform()->position(), engine::Vector3(5, 1, 0));

    // Stands for a player taking the weapon. The point is found empty one step later and then
    // waits a full interval again.
    point->GetWeaponInstance()->OnPickedUp();
    Engine::Step();
    EXPECT_EQ(Offered(point), "");
    StepSeconds(1.1f);
    EXPECT_EQ(Offered(point), "W0(Clone)") << "offered again after the pickup";
}

TEST_F(SiegeScoreTest, LevelUpsOpenUnusedPointsWithUnusedWeaponsUntilEitherRunsOut) {
    // The reward matters only because each level-up pauses the game until one is picked.
    BuildScore(100, {1});
    engine::GameObject* o = Inactive("Weapon points");
    auto* opener = o->AddComponent<SiegeRewardsForScoreLevel>();
    opener->siegeScore = engine::Ref(score);
    opener->optionsPerLevel = 2;
    std::vector<SiegeWeaponSpawnPoint*> points;
    for (int i = 0; i < 3; ++i) {
        // No starting weapon, so a point counts as unused until a level-up gives it one.
        points.push_back(Point({float(i), 0, 0}, 1));
        opener->weaponSpawnPoints.emplace_back(points.back());
    }
    for (int i = 0; i < 5; ++i)
        opener->possibleWeapons.emplace_back(Pickup(i));
    o->SetActive(true);

    // Counts distinct weapons, not filled points: two points sharing a weapon would make the
    // number too small.
    auto opened = [&] {
        std::set<WeaponPickable*> prefabs;
        for (SiegeWeaponSpawnPoint* p : points)
            if (p->GetWeaponPrefab()) prefabs.insert(p->GetWeaponPrefab());
        return prefabs.size();  // distinct weapons, one per point
    };
    // Two points open on the first level-up. The second finds one point left and opens that, and
    // the third finds none although two of the five weapons are still unused.
    for (size_t expected : {2u, 3u, 3u}) {
        // Exactly one level with nothing left over, so every pass brings a single level-up.
        score->SetScore(100);
        // Ends the pause of this level-up before the next pass raises another.
        rewards->SelectReward(rewards->GetPossibleRewards()[0].get());
        EXPECT_EQ(opened(), expected);
    }
}

}  // namespace
}  // namespace siegetest
