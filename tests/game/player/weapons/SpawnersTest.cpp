// Pickup spawners: points filled on the first frame and refilled a minute after their pickup is taken,
// and the once-only weapon spawner that deals every template before repeating one.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/log/LogCapture.h"
#include "game/core/MySpawnPoint.h"
#include "game/player/weapons/JetpackFuelPickable.h"
#include "game/player/weapons/PickableSpawner.h"
#include "game/player/weapons/PickableWeaponSpawner.h"
#include "game/player/weapons/WeaponSpawner.h"
#include "game/services/remote_config/RemoteConfigManager.h"
#include "tests/support/ContentHelpers.h"

using namespace engine;

namespace {

// Runs whole frames until the clock reaches the target, so it may overshoot by part of a frame.
// The cap of 100000 frames ends the loop even if the clock stands still.
void StepSeconds(float seconds) {
    const double end = Time::time() + seconds;
    for (int i = 0; i < 100000 && Time::time() < end; ++i)
        Engine::Step();
}

// Live objects whose name starts with `prefix`, keyed by name.
std::vector<GameObject*> Named(const std::string& prefix) {
    std::vector<GameObject*> found;
    // A search from position 0 can match only at the start of the name, so "Fuel" finds
    // "Fuel(Clone)" but not "JetFuel". Going through the transforms reaches objects whatever other
    // components they have.
    for (auto* t : FindObjectsByType<Transform>())
        if (t->gameObject()->name().rfind(prefix, 0) == 0) found.push_back(t->gameObject());
    return found;
}

// Registers one fuel template and three weapon templates. Spawners are built on inactive objects
// in these tests, because they fill their points on the first frame and need their fields by then.
class SpawnersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Removal on pick-up is switched on in the template, so a taken copy really leaves its
        // point empty.
        testsupport::AddContent("templates/Fuel.template.json",
                                R"({"name": "Fuel", "components": [{"type": "JetpackFuelPickable",
                                    "destroyOnPickUp": true, "fuelOnPickUp": 10}]})");
        // The three weapons differ in nothing but their name, which is how the deal tests tell
        // them apart.
        for (const char* name : {"Rifle", "Shotgun", "Pistol"})
            testsupport::AddContent(
                std::string("templates/") + name + ".template.json",
                std::string(R"({"name": ")") + name + R"(", "components": [{"type": "WeaponPickable"}]})");
    }
    template <class T>
    static T* TemplateOf(const std::string& name) {
        // Returns the component on the template itself, which is the form in which spawners hold
        // their prefabs.
        return testsupport::Template("templates/" + name + ".template.json")->GetComponent<T>();
    }
    // A holder with spawn points at x = 0, 10, 20...; the second is inactive.
    static Transform* Holder(int points) {
        GameObject* holder = GameObject::Create("Points");
        for (int i = 0; i < points; ++i) {
            GameObject* point = GameObject::Create("Point " + std::to_string(i));
            point->transform()->SetParent(holder->transform(), false);
            point->transform()->SetPosition({10.0f * i, 0, 0});
            point->AddComponent<MySpawnPoint>();
            // Switches off the point at x = 10 so that tests can see how spawners treat inactive
            // points.
            if (i == 1) point->SetActive(false);
        }
        return holder->transform();
    }
    // Compares x alone, since the points differ only in x. They lie 10 apart, so the small
    // tolerance cannot confuse two of them. Returns null when the point is empty, which the tests
    // use as an answer.
    static GameObject* At(const std::string& prefix, float x) {
        for (GameObject* go : Named(prefix))
            if (std::abs(go->transform()->position().x - x) < 1e-3f) return go;
        return nullptr;
    }
};

TEST_F(SpawnersTest, ACollectedPickupReappearsAtItsPointAMinuteLater) {
    GameObject* go = GameObject::Create("Spawner");
    go->SetActive(false);
    auto* spawner = go->AddComponent<PickableSpawner>();
    spawner->spawnPointsHolder = Holder(2);
    spawner->pickablePrefabs = {TemplateOf<Pickable>("Fuel")};
    go->SetActive(true);
    Engine::Step();
    // Two points give exactly two pickups, so the template itself is not among the objects found.
    ASSERT_EQ(Named("Fuel").size(), 2u) << "inactive points are filled too";

    At("Fuel", 0)->GetComponent<Pickable>()->PickUp();
    // The collected pickup leaves at the end of a frame, so the point is checked after one step.
    Engine::Step();
    EXPECT_EQ(At("Fuel", 0), nullptr);
    // Together the two waits bracket the minute: still empty after 59 seconds, filled again after
    // about 60.5.
    StepSeconds(59);
    EXPECT_EQ(At("Fuel", 0), nullptr);
    StepSeconds(1.5f);
    EXPECT_NE(At("Fuel", 0), nullptr);
    // Still two in all: the refill put back the missing pickup and added none at the point that
    // was never emptied.
    EXPECT_EQ(Named("Fuel").size(), 2u);
}

// Both pickups vanish in the same frame and share one wait of 61 seconds, so the only difference
// between the points is whether the weapon was granted.
TEST_F(SpawnersTest, OnlyAGrantedWeaponFreesItsPoint) {
    GameObject* go = GameObject::Create("Spawner");
    go->SetActive(false);
    auto* spawner = go->AddComponent<WeaponSpawner>();
    spawner->_spawnPointsHolder = Holder(2);
    spawner->_pickablePrefabs = {TemplateOf<WeaponPickable>("Rifle")};
    go->SetActive(true);
    Engine::Step();

    At("Rifle", 0)->GetComponent<WeaponPickable>()->OnPickedUp();  // not advertised: granted
    DestroyImmediate(At("Rifle", 10));                             // removed without a grant
    StepSeconds(61);
    EXPECT_NE(At("Rifle", 0), nullptr);
    EXPECT_EQ(At("Rifle", 10), nullptr) << "the point stays taken";
}

TEST_F(SpawnersTest, SpawnersWithoutTemplatesOrHolderSayWhat) {
    // Capturing starts before the spawners are activated, so errors from their first frame are
    // caught.
    LogCapture logs;
    GameObject* go = GameObject::Create("Spawner");
    go->SetActive(false);
    go->AddComponent<PickableSpawner>()->spawnPointsHolder = Holder(1);
    // This spawner lacks both holder and templates, and the missing holder is what it reports. The
    // one above has a holder and lacks only templates.
    go->AddComponent<WeaponSpawner>();
    go->SetActive(true);
    Engine::Step();
    EXPECT_TRUE(logs.Has(LogLevel::Error, "PickableSpawner has no pickup template"));
    EXPECT_TRUE(logs.Has(LogLevel::Error, "WeaponSpawner has no spawn points holder"));
}

class WeaponDealTest : public SpawnersTest {
  protected:
    // Sets up a spawner with its points at x = 0, 1, 2 and so on, then runs one frame, so the deal
    // is complete on return. Anything that influences it, such as the random seed or the remote
    // configuration, must be in place before the call.
    PickableWeaponSpawner* Spawner(std::vector<std::string> templates, int points, float adChance = 0) {
        GameObject* go = GameObject::Create("Spawner");
        go->SetActive(false);
        auto* spawner = go->AddComponent<PickableWeaponSpawner>();
        spawner->_spawnOnStart = true;
        spawner->_adChance = adChance;
        spawner->_spawnPositionOffset = {0, 1, 0};
        // Collects the created pickups under one parent, where Dealt reads them back in the order
        // of their creation.
        spawner->_spawnParent = GameObject::Create("Spawned")->transform();
        for (const auto& name : templates)
            spawner->_weaponsPrefabs.emplace_back(TemplateOf<WeaponPickable>(name));
        for (int i = 0; i < points; ++i) {
            GameObject* point = GameObject::Create("Spot");
            point->transform()->SetPosition({float(i), 0, 0});
            spawner->_spawnPoints.emplace_back(point->transform());
        }
        go->SetActive(true);
        Engine::Step();
        return spawner;
    }
    // The template names of the created pickups, in point order.
    static std::vector<std::string> Dealt() {
        std::vector<std::string> names;
        // Relies on the parent that Spawner creates, so Dealt can be called only after it.
        Transform* parent = GameObject::Find("Spawned")->transform();
        for (int i = 0; i < parent->childCount(); ++i)
            names.push_back(parent->GetChild(i)->gameObject()->name());
        return names;
    }
};

TEST_F(WeaponDealTest, EveryTemplateIsDealtOnceBeforeAnyRepeats) {
    for (int seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(seed);
        // Every seed gets a fresh engine, as Find would otherwise meet the "Spawned" object of the
        // previous round. The templates are then registered again through SetUp.
        engine::ResetEngineForTests();
        SetUp();
        // Seeded after the reset and before the spawner, because the deal already happens inside
        // the Spawner call.
        Random::InitState(uint64_t(seed));
        Spawner({"Rifle", "Shotgun", "Pistol"}, 6);
        const std::vector<std::string> dealt = Dealt();
        ASSERT_EQ(dealt.size(), 6u);
        // Six pickups from three templates form two cycles, indices 0 to 2 and 3 to 5. Three
        // different names in a group of three means none repeats within it. The order inside a
        // cycle is left open.
        for (int cycle = 0; cycle < 2; ++cycle) {
            std::map<std::string, int> counts;
            for (int i = 0; i < 3; ++i)
                ++counts[dealt[size_t(cycle * 3 + i)]];
            EXPECT_EQ(counts.size(), 3u) << "cycle " << cycle << " repeats a template";
        }
        Transform* first = GameObject::Find("Spawned")->transform()->GetChild(0);
        EXPECT_EQ(first->position(), Vector3(0, 1, 0)) << "the point plus the offset";
    }
}

TEST_F(WeaponDealTest, EveryPickupTakesTheSpawnersAdChanceAtOnce) {
    GameObject::Create("Config")->AddComponent<RemoteConfigManager>();
    // A chance of 1 makes every roll an ad, and the templates set no chance of their own. The
    // pickups are already checked after the single frame that Spawner runs.
    Spawner({"Rifle", "Shotgun"}, 4, 1);
    Transform* parent = GameObject::Find("Spawned")->transform();
    for (int i = 0; i < parent->childCount(); ++i)
        EXPECT_TRUE(parent->GetChild(i)->GetComponent<WeaponPickable>()->IsAd()) << i;
}

TEST_F(WeaponDealTest, RepeatedTemplatesStartANewCycleAndAnEmptyListSaysSo) {
    // Three entries hold only two different templates, so a cycle cannot supply three distinct
    // weapons. All five points must be filled nonetheless.
    Spawner({"Rifle", "Rifle", "Pistol"}, 5);
    EXPECT_EQ(Dealt().size(), 5u) << "a repeated entry cannot stall the deal";

    engine::ResetEngineForTests();
    SetUp();
    LogCapture logs;
    // The parent object is created even for an empty list, so Dealt can still look there and find
    // no children.
    Spawner({}, 3);
    EXPECT_TRUE(logs.Has(LogLevel::Info, "No Valid Pickable Weapon Prefabs!"));
    EXPECT_TRUE(Dealt().empty());
}

}  // namespace
