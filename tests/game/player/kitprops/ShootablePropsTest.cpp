// The shootable props: a target that falls and rises, barrels that set each other off, and gas tanks
// that fly before they blow up.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/log/LogCapture.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/kit/ExplosiveBarrelScript.h"
#include "game/player/kit/GasTankScript.h"
#include "game/player/kit/PropHits.h"
#include "game/player/kit/TargetScript.h"
#include "tests/support/ContentHelpers.h"

namespace {

using namespace Vellorin::Skelvane::Legacy;

// The tests load a scene through Scene, set a prop's flag or call PropHits as a shot would, then
// step frames and read what changed. Times are judged at 60 frames a second, with a few frames of
// slack.
class PropsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The three tags used by the props are declared here, before a test loads the scene whose
        // objects carry them.
        testsupport::AddContent("project.json", R"({"tags": ["Target", "ExplosiveBarrel", "GasTank"]})");
    }
    // Loads a scene of the given objects and runs their first frame.
    void Scene(const std::string& objects) {
        // The argument is pasted between the array brackets as it stands, so a caller with several
        // objects must join them with commas.
        testsupport::AddContent("scenes/Props.scene.json",
                                R"({"name": "Props", "objects": [)" + objects + "]}");
        testsupport::LoadScene("Props");
        engine::Engine::Step();
    }
    // A radius of 5 decides who is reached: a neighbour 3 m away is inside it, one 30 m away is
    // not.
    static std::string Barrel(const std::string& name, float x) {
        return R"({"name": ")" + name + R"(", "tag": "ExplosiveBarrel", "position": [)" + std::to_string(x) +
               R"(, 0, 0], "components": [{"type": "BoxCollider"}, {"type": "Vellorin.Skelvane.Legacy.ExplosiveBarrelScript",
                "explosionRadius": 5}]})";
    }
    // Gravity is off so that a waiting tank stays where it was placed; the timer is in seconds.
    static std::string Tank(const std::string& name, float x, float timer) {
        return R"({"name": ")" + name + R"(", "tag": "GasTank", "position": [)" + std::to_string(x) +
               R"(, 0, 0], "components": [{"type": "BoxCollider"}, {"type": "Rigidbody", "useGravity": false},
                {"type": "Vellorin.Skelvane.Legacy.GasTankScript", "explosionTimer": )" +
               std::to_string(timer) + R"(, "explosionRadius": 5}]})";
    }
    // Seconds until the named object is gone (at most `limit`).
    static float TimeUntilGone(const std::string& name, float limit = 3) {
        // Time moves only through the steps taken here. An object already gone gives 0, and one
        // that never goes gives about the limit, so an upper bound check fails instead of hanging.
        const float start = engine::Time::time();
        while (engine::GameObject::Find(name) && engine::Time::time() - start < limit)
            engine::Engine::Step();
        return engine::Time::time() - start;
    }
};

TEST_F(PropsTest, TargetHitWhileDownStaysDownThenRisesAndCanFallAgain) {
    // Equal bounds leave 0.5 s as the only possible time on the ground.
    Scene(R"({"name": "Target", "tag": "Target", "components": [
      {"type": "Vellorin.Skelvane.Legacy.TargetScript", "minTime": 0.5, "maxTime": 0.5}]})");
    engine::GameObject* object = engine::GameObject::Find("Target");
    auto* target = object->GetComponent<TargetScript>();
    EXPECT_TRUE(PropHits::HitTarget(object));
    // HitTarget marks the hit; a frame has to run before the target starts its fall routine.
    engine::Engine::Step();
    EXPECT_TRUE(target->routineStarted);
    EXPECT_FALSE(PropHits::HitTarget(object)) << "a fallen target is not knocked down again";
    // With the step above this makes 21 frames, or 0.35 s, still short of the half second.
    engine::Engine::Steps(20);
    EXPECT_TRUE(target->isHit);
    // Now 36 frames have passed, or 0.6 s, enough for the target to be up again.
    engine::Engine::Steps(15);
    EXPECT_FALSE(target->isHit) << "risen after its half second";
    EXPECT_FALSE(target->routineStarted);
    EXPECT_TRUE(PropHits::HitTarget(object));
}

TEST_F(PropsTest, NeighbouringBarrelGoesOffShortlyAfterTheFirst) {
    Scene(Barrel("First", 0) + "," + Barrel("Second", 3) + "," + Barrel("Far", 30));
    engine::GameObject::Find("First")->GetComponent<ExplosiveBarrelScript>()->explode = true;
    const float first = TimeUntilGone("First");
    // The fuse is expected to last 0.05 to 0.25 s. Two frames, about 0.033 s, are allowed on top
    // because the end is seen only at frame boundaries.
    EXPECT_GE(first, 0.05f);
    EXPECT_LE(first, 0.25f + 2 / 60.0f);
    const float second = TimeUntilGone("Second");
    // Counting starts when the first barrel is found gone, which may be a frame after the second
    // one was set off, so the lower bound gives way by one frame.
    EXPECT_GE(second, 0.05f - 1 / 60.0f);
    EXPECT_LE(second, 0.25f + 2 / 60.0f);
    EXPECT_TRUE(engine::GameObject::Find("Far")) << "out of reach";
    EXPECT_FALSE(engine::GameObject::Find("Far")->GetComponent<ExplosiveBarrelScript>()->explode);
}

TEST_F(PropsTest, GasTankFliesForItsOwnTimerWhenShotAndBrieflyWhenBlastedByABarrel) {
    Scene(Tank("Shot", -30, 1.0f) + "," + Barrel("Barrel", 0) + "," + Tank("Blasted", 2, 1.0f));
    auto* shot = engine::GameObject::Find("Shot")->GetComponent<GasTankScript>();
    shot->isHit = true;  // what a bullet does
    // Taken before the barrel is lit, so the last check covers the whole flight of the shot tank,
    // including the time spent waiting for the other two props.
    const float hitAt = engine::Time::time();
    engine::GameObject::Find("Barrel")->GetComponent<ExplosiveBarrelScript>()->explode = true;
    TimeUntilGone("Barrel");
    const float blasted = TimeUntilGone("Blasted");
    // Both tanks have a timer of 1 s, yet the one 2 m from the barrel must go by the shorter blast
    // timer. The shot tank is 30 m away and out of the blast.
    EXPECT_LE(blasted, PropHits::kGasTankExplosionTimer + 2 / 60.0f);
    EXPECT_TRUE(engine::GameObject::Find("Shot")) << "the shot tank still flies on its own timer";
    TimeUntilGone("Shot");
    EXPECT_NEAR(engine::Time::time() - hitAt, 1.0f, 3 / 60.0f);
}

TEST_F(PropsTest, BarrelBlastPushesNearbyBodiesAway) {
    Scene(Barrel("Barrel", 0) + R"(, {"name": "Crate", "position": [2, 0, 0], "components": [
      {"type": "BoxCollider"}, {"type": "Rigidbody", "useGravity": false, "mass": 10}]})");
    engine::GameObject::Find("Barrel")->GetComponent<ExplosiveBarrelScript>()->explode = true;
    TimeUntilGone("Barrel");
    // A few frames let the physics turn the blast into velocity. The crate stands on the +x side,
    // so away from the barrel means a positive x.
    engine::Engine::Steps(3);
    EXPECT_GT(engine::GameObject::Find("Crate")->GetComponent<engine::Rigidbody>()->velocity().x, 0.5f);
}

TEST_F(PropsTest, TaggedObjectWithoutItsPropIsReportedAndLeftAlone) {
    engine::LogCapture logs;
    // The object has the tag but no GasTankScript, so both calls below find the tag and miss the
    // component.
    Scene(R"({"name": "Fake", "tag": "GasTank"})");
    engine::GameObject* fake = engine::GameObject::Find("Fake");
    EXPECT_FALSE(PropHits::IgniteGasTank(fake));
    PropHits::HitByTag(fake);
    EXPECT_TRUE(logs.Has(engine::LogLevel::Warning, "has no"));
}

}  // namespace
