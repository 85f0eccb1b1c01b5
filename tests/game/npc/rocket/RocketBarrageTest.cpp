// Rocket barrages: salvo timing, the launcher's switch, the climb, target choice, the dive, the blast
// and the landing markers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/log/LogCapture.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/combat/HealthController.h"
#include "game/npc/rocket/RepeatingRocketsLaunchingRequester.h"
#include "game/npc/rocket/RocketsFactory.h"
#include "game/npc/rocket/RocketsLandingMarkersPlacer.h"
#include "game/npc/rocket/RocketsLauncher.h"
#include "tests/support/ContentHelpers.h"

namespace {

// An enemy rocket that climbs 4 m in 0.2 s, then dives at 40 m/s and blasts 25 hit points within 3 m.
std::string RocketTemplate(bool destroyOnTrigger = true) {
    // The trigger mask names only Default, the layer an object has when its scene text gives none.
    // Ground is in a mask of its own, and Enemy is in neither. The flag is spliced in as a bare
    // JSON boolean, so it must be the word true or false.
    return R"({"name": "Rocket", "layer": "Projectile", "components": [
      {"type": "SphereCollider", "radius": 0.2, "isTrigger": true},
      {"type": "Rigidbody", "isKinematic": true},
      {"type": "RocketBehaviour", "id": "rocket", "upFlyingDistance": 4, "upFlyingSpeed": 20,
       "upFlyingEase": "Linear", "toTargetFlyingSpeed": 40, "toTargetFlyingAcceleration": 0,
       "destroyOnTrigger": )" +
           std::string(destroyOnTrigger ? "true" : "false") + R"(,
       "triggerOnCollisionMask": ["Default"], "groundCollisionMask": ["Ground"]},
      {"type": "RocketExplosionOnTrigger", "rocketBehaviour": {"ref": "rocket"}, "damage": 25,
       "physicsForce": 10, "explosionRadius": 3}]})";
}

// A target standing at x, of the player's side when `ally` (what the launcher's enemy rockets hunt).
std::string Target(const std::string& name, bool ally, float x, bool withBody = false) {
    // Each target starts with 100 hit points, so one blast leaves 75 and a second would leave 50.
    // The optional body has no gravity, so velocity found on it later comes from a push and not
    // from falling.
    return R"({"name": ")" + name + R"(", "layer": "Enemy", "position": [)" + std::to_string(x) +
           R"(, 1, 0], "components": [{"type": "BoxCollider"},)" +
           (withBody ? R"({"type": "Rigidbody", "useGravity": false},)" : "") +
           R"({"type": "HealthController", "_initSelf": true, "_startHp": 100}, {"type": "DamageHandler"},
            {"type": "CombatTarget", "_isAlly": )" +
           (ally ? "true" : "false") + "}]}";
}

class RocketTest : public ::testing::Test {
  protected:
    // Both text arguments are pasted behind existing entries, so when not empty they must begin
    // with a comma. The templates are added before the scene is loaded because the scene names
    // them by path.
    void Build(const std::string& extraObjects, const std::string& rocket = RocketTemplate(),
               const std::string& launcherFields = "") {
        testsupport::AddContent("project.json", R"({"layers": {"0": "Default", "9": "Enemy", "11": "Ground",
            "14": "Projectile"}})");
        testsupport::AddContent("templates/Rocket.template.json", rocket);
        testsupport::AddContent("templates/Marker.template.json",
                                R"({"name": "Marker", "components": [{"type": "RocketHitMarker"}]})");
        // The ground's top lies at y = 0 and reaches from x = -20 to 20. The launcher stands at x
        // = -10, turned so that its forward axis points up, and with an angle offset of 0 the
        // rockets climb straight. The pool holds two markers.
        testsupport::AddContent("scenes/Range.scene.json", R"({"name": "Range", "objects": [
          {"name": "Factory", "components": [{"type": "RocketsFactory"}]},
          {"name": "Ground", "layer": "Ground", "position": [0, -0.5, 0],
           "components": [{"type": "BoxCollider", "size": [40, 1, 40]}]},
          {"name": "Markers", "components": [
            {"type": "RocketHitMarkerTakeReturnPool", "id": "pool",
             "poolObjectTemplate": {"template": "templates/Marker.template.json"}, "poolSize": 2},
            {"type": "RocketsLandingMarkersPlacer", "markers": {"ref": "pool"}}]},
          {"name": "Launcher", "id": "launcher", "position": [-10, 0, 0], "rotation": [-90, 0, 0], "components": [
            {"type": "RocketsLauncher", "id": "launcherComponent", "rocketsSpawnOrigin": {"ref": "launcher"},
             "launchDirectionTransform": {"ref": "launcher"}, "maxDirectionAngleOffset": 0)" +
                                                               launcherFields + R"(}]})" + extraObjects +
                                                               "]}");
        testsupport::LoadScene("Range");
        // Lets the scene's components run their first frames before the tests use the launcher and
        // the factory.
        engine::Engine::Steps(2);
        launcher = engine::FindFirstObjectByType<RocketsLauncher>();
        prefab = testsupport::Template("templates/Rocket.template.json")->GetComponent<RocketBehaviour>();
        // Records each spawn with its time. The rockets are kept as Refs, so an entry tests false
        // once its rocket has been destroyed.
        RocketsFactory::Instance->OnRocketSpawned.Subscribe([this](RocketBehaviour* r) {
            spawnTimes.push_back(engine::Time::time());
            rockets.emplace_back(r);
        });
        placer = engine::FindFirstObjectByType<RocketsLandingMarkersPlacer>();
    }
    static float Hp(const std::string& name) {
        // The object and its component must exist, as neither is checked here.
        return engine::GameObject::Find(name)->GetComponent<HealthController>()->Hp();
    }
    // Adding a half rounds to the nearest frame. Plain truncation could lose one when a product
    // such as 0.15 * 60 comes out just under 9.
    void StepSeconds(float seconds) { engine::Engine::Steps(int(seconds * 60 + 0.5f)); }

    RocketsLauncher* launcher = nullptr;
    RocketBehaviour* prefab = nullptr;
    RocketsLandingMarkersPlacer* placer = nullptr;
    std::vector<float> spawnTimes;
    std::vector<engine::Ref<RocketBehaviour>> rockets;
};

// Spawns are due at 0.25, 0.75 and 1.25 s, so 1.4 s covers all three. Launches can only fall on
// frames, hence the tolerance of two frames.
TEST_F(RocketTest, SalvoFiresItsRocketsOneAfterAnotherAfterTheFirstWait) {
    Build(",\n" + Target("Soldier", true, 8));
    const float start = engine::Time::time();
    launcher->LaunchRockets(prefab, 3, RocketsLaunchingParameters{0.25f, 0.5f});
    StepSeconds(1.4f);
    ASSERT_EQ(spawnTimes.size(), 3u);
    const float frame = 1 / 60.0f;
    EXPECT_NEAR(spawnTimes[0] - start, 0.25f, 2 * frame);
    EXPECT_NEAR(spawnTimes[1] - spawnTimes[0], 0.5f, 2 * frame);
    EXPECT_NEAR(spawnTimes[2] - spawnTimes[0], 1.0f, 2 * frame);
}

TEST_F(RocketTest, SwitchedOffLauncherFinishesItsSalvoButStartsNoNewOne) {
    Build(",\n" + Target("Soldier", true, 8));
    launcher->LaunchRockets(prefab, 3, RocketsLaunchingParameters{0.1f, 0.2f});
    // The first rocket is due at 0.1 s and the others at 0.3 and 0.5 s, so the launcher is
    // switched off in the middle of the salvo.
    StepSeconds(0.15f);
    launcher->Disable(launcher);
    // Both forms of the call are tried, with and without parameters. Had either been accepted, its
    // five rockets would push the count above three.
    launcher->LaunchRockets(prefab, 5, RocketsLaunchingParameters{0, 0.01f});
    launcher->LaunchRockets(prefab, 5);
    StepSeconds(1.0f);
    EXPECT_EQ(spawnTimes.size(), 3u);
}

TEST_F(RocketTest, RequesterAsksOneIntervalAfterItsStartAndOnlyWhileTheLauncherIsOn) {
    Build(R"(,
      {"name": "Requester", "components": [{"type": "RepeatingRocketsLaunchingRequester",
        "rocketsLauncher": {"ref": "launcherComponent"}, "rocketPrefab": {"template": "templates/Rocket.template.json"},
        "timeBetweenRequests": 0.5, "rocketsPerLaunch": 2}]},)" +
              Target("Soldier", true, 8),
          RocketTemplate(),
          R"(, "defaultParameters": {"timeBeforeFirstLaunch": 0, "timeBetweenLaunches": 0.1})");
    // The first request is due after 0.5 s, so nothing has flown at 0.4 s. By 0.8 s that request
    // has fired its pair, 0.1 s apart, and the second request is still to come.
    StepSeconds(0.4f);
    EXPECT_TRUE(spawnTimes.empty());
    StepSeconds(0.4f);
    EXPECT_EQ(spawnTimes.size(), 2u);
    launcher->Disable(launcher);
    // Two intervals pass while the launcher is off. The count must stay at two now, and the
    // requests refused here must not be made up for later.
    StepSeconds(1.0f);
    EXPECT_EQ(spawnTimes.size(), 2u);
    launcher->Enable(launcher);
    // Longer than one interval but shorter than two: one more pair is expected.
    StepSeconds(0.6f);
    EXPECT_EQ(spawnTimes.size(), 4u);
}

TEST_F(RocketTest, RocketDivesOnTheGroundUnderTheNearestTargetOfTheOtherSideAndBlastsIt) {
    // Bystander is closer to the launcher than Near (15 m against 16 m) but of the wrong side, so
    // picking by distance alone would give x = 5 instead of 6.
    Build(",\n" + Target("Near", true, 6) + ",\n" + Target("Far", true, 15) + ",\n" +
          Target("Bystander", false, 5));
    launcher->LaunchRockets(prefab, 1, RocketsLaunchingParameters{0, 1});
    engine::Engine::Step();
    ASSERT_EQ(rockets.size(), 1u);
    // The climb takes 0.2 s and the dive over some 16.5 m about 0.4 s, so at this moment the
    // target is chosen and the rocket is still in the air.
    StepSeconds(0.25f);
    ASSERT_TRUE(rockets[0]);
    EXPECT_NEAR(rockets[0]->GetTargetPosition().x, 6, 0.01f);
    EXPECT_NEAR(rockets[0]->GetTargetPosition().y, 0, 0.01f) << "the landing point is the ground below";
    EXPECT_EQ(placer->GetShownCount(), 1);
    StepSeconds(1.0f);
    EXPECT_FALSE(rockets[0]) << "destroyed when it went off";
    EXPECT_EQ(placer->GetShownCount(), 0) << "the marker is given back";
    EXPECT_FLOAT_EQ(Hp("Near"), 75);
    // Far stands 9 m from the landing point, outside the 3 m radius. Bystander, 1 m to the side,
    // is inside it.
    EXPECT_FLOAT_EQ(Hp("Far"), 100);
    EXPECT_FLOAT_EQ(Hp("Bystander"), 75) << "the blast hurts whatever is in reach, of either side";
}

TEST_F(RocketTest, ExcludedTargetIsNeitherAimedAtNorHurtButStillPushed) {
    // Own is the nearer target, so without the exclusion the rocket would aim at it. Landing under
    // Other at x = 7 still leaves Own within the radius, and its body lets the push be measured.
    Build(",\n" + Target("Own", true, 6, true) + ",\n" + Target("Other", true, 7), RocketTemplate());
    launcher->excludeTarget = engine::Ref(engine::GameObject::Find("Own")->GetComponent<CombatTarget>());
    launcher->LaunchRockets(prefab, 1, RocketsLaunchingParameters{0, 1});
    StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(Hp("Own"), 100);
    EXPECT_FLOAT_EQ(Hp("Other"), 75) << "aimed at the other target";
    EXPECT_GT(engine::GameObject::Find("Own")->GetComponent<engine::Rigidbody>()->velocity().magnitude(),
              0.1f);
}

TEST_F(RocketTest, WithoutGroundBelowTheTargetTheRocketGoesOffAtTheTopOfItsClimb) {
    engine::LogCapture logs;
    Build(",\n" + Target("Floating", true, 30));  // beyond the ground's edge
    launcher->LaunchRockets(prefab, 1, RocketsLaunchingParameters{0, 1});
    engine::Engine::Step();
    ASSERT_EQ(rockets.size(), 1u);
    engine::Vector3 top;
    // The position is read before each step because it cannot be asked for once the rocket is
    // gone. Thirty frames are 0.5 s, well over the climb. One frame of climbing is about 0.33 m,
    // which the 0.5 m tolerance below covers.
    for (int i = 0; i < 30 && rockets[0]; ++i) {
        top = rockets[0]->transform()->position();
        engine::Engine::Step();
    }
    EXPECT_FALSE(rockets[0]);
    EXPECT_NEAR(top.y, 4, 0.5f);
    EXPECT_TRUE(logs.Has(engine::LogLevel::Warning, "Target was not found!"));
    EXPECT_EQ(placer->GetShownCount(), 0);
}

TEST_F(RocketTest, RocketThatSurvivesAnEarlyContactStillDivesAfterItsClimb) {
    // The branch spans y = 0.5 to 1.5 right above the launcher and is on the Default layer, so the
    // climb passes through it and triggers the rocket.
    Build(",\n" + Target("Soldier", true, 8) + R"(,
      {"name": "Branch", "position": [-10, 1, 0], "components": [{"type": "BoxCollider", "size": [1, 1, 1]}]})",
          RocketTemplate(/*destroyOnTrigger=*/false));
    int triggers = 0;
    launcher->LaunchRockets(prefab, 1, RocketsLaunchingParameters{0, 1});
    engine::Engine::Step();
    ASSERT_EQ(rockets.size(), 1u);
    // Has to be in place before the rocket reaches the branch, or the first trigger would go
    // uncounted.
    rockets[0]->OnTrigger.Subscribe([&] { ++triggers; });
    StepSeconds(1.5f);
    EXPECT_EQ(triggers, 2) << "once on the branch, once on landing";
    // One hit, not two: the blast at the branch is 18 m away from the soldier.
    EXPECT_FLOAT_EQ(Hp("Soldier"), 75);
}

TEST_F(RocketTest, RocketsBeyondThePoolsMarkersGoWithout) {
    engine::LogCapture logs;
    Build(",\n" + Target("Soldier", true, 8));
    // No wait at all, so the three rockets are in the air together and ask for markers while none
    // has been given back.
    launcher->LaunchRockets(prefab, 3, RocketsLaunchingParameters{0, 0});
    // The climb is over and the markers are out, but a dive of about 18 m at 40 m/s lasts some
    // 0.46 s, so none has landed yet.
    StepSeconds(0.3f);
    EXPECT_EQ(placer->GetShownCount(), 2);
    EXPECT_TRUE(logs.Has(engine::LogLevel::Warning, "No free objects available!"));
    StepSeconds(1.5f);
    EXPECT_EQ(placer->GetShownCount(), 0);
}

}  // namespace
