// The short-lived effects: ejected casings, impacts, explosions and the thrown grenade.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Light.h"
#include "game/core/combat/HealthController.h"
#include "game/player/kit/CasingScript.h"
#include "game/player/kit/ExplosionScript.h"
#include "game/player/kit/ExplosiveBarrelScript.h"
#include "game/player/kit/GasTankScript.h"
#include "game/player/kit/GrenadeScript.h"
#include "game/player/kit/ImpactScript.h"
#include "tests/game/player/kit2/Kit2Fixture.h"

using namespace engine;
using namespace Vellorin::Skelvane::Legacy;

namespace kit2test {
namespace {

class Effects : public Kit2Test {
  protected:
    // An inactive object with an audio source; activate it once its behaviour is configured.
    GameObject* Effect(const std::string& name, Vector3 position = {}) {
        GameObject* go = Child(nullptr, name);
        // Keeps the behaviour from waking as soon as it is added, when its sounds, timers and
        // prefabs are not set yet.
        go->SetActive(false);
        go->transform()->SetPosition(position);
        source_ = go->AddComponent<AudioSource>();
        // With this off, a playing source means that the behaviour under test started it.
        source_->SetPlayOnAwake(false);
        return go;
    }
    // Weak, because these effects destroy their own object. It refers to the source of the latest
    // Effect call.
    Ref<AudioSource> source_;
};

TEST_F(Effects, CasingFliesTumblesClinksAndGoes) {
    GameObject* go = Effect("Casing", {0, 10, 0});
    go->AddComponent<BoxCollider>()->SetSize({0.02f, 0.02f, 0.05f});
    auto* body = go->AddComponent<Rigidbody>();
    // Without gravity, the speed measured below comes from the ejection alone.
    body->SetUseGravity(false);
    auto* casing = go->AddComponent<CasingScript>();
    // Equal bounds leave no random range, so the sideways force is 50 in each run.
    casing->minimumXForce = casing->maximumXForce = 50;
    casing->despawnTime = 1.0f;
    casing->casingSounds = {Clip("clink")};
    casing->audioSource = source_;
    go->SetActive(true);
    Ref<CasingScript> alive = casing;

    StepSeconds(0.05f);
    EXPECT_GT(body->velocity().magnitude(), 0.5f);  // kicked away
    const Quaternion before = go->transform()->rotation();
    StepSeconds(0.05f);
    EXPECT_GT(Quaternion::Angle(before, go->transform()->rotation()), 1.0f);  // tumbling
    EXPECT_FALSE(source_->isPlaying());  // the clink waits at least a quarter second
    StepSeconds(0.9f);
    ASSERT_TRUE(source_->clip());
    EXPECT_EQ(source_->clip()->clip()->name(), "clink");
    // Brings the total to 1.2 s, past the 1.0 s despawn time.
    StepSeconds(0.2f);
    EXPECT_FALSE(alive);
}

TEST_F(Effects, ImpactSoundsAtOnceAndGoesAfterItsTimer) {
    GameObject* go = Effect("Impact");
    auto* impact = go->AddComponent<ImpactScript>();
    impact->despawnTimer = 0.5f;
    impact->impactSounds = {Clip("thud")};
    impact->audioSource = source_;
    go->SetActive(true);
    Ref<ImpactScript> alive = impact;
    Step();
    EXPECT_TRUE(source_->isPlaying());
    EXPECT_EQ(source_->clip()->clip()->name(), "thud");
    // About 0.4 s have passed, short of the 0.5 s timer; the next 0.2 s carry it to about 0.6 s.
    StepSeconds(0.4f);
    EXPECT_TRUE(alive);
    StepSeconds(0.2f);
    EXPECT_FALSE(alive);
}

TEST_F(Effects, ExplosionFlashesItsLightBriefly) {
    GameObject* go = Effect("Explosion");
    auto* light = Child(go, "Flash")->AddComponent<Light>();
    // Starts dark, so a lit lamp after the first frame is the script's doing.
    light->SetEnabled(false);
    auto* explosion = go->AddComponent<ExplosionScript>();
    explosion->despawnTime = 0.5f;
    explosion->lightDuration = 0.1f;
    explosion->lightFlash = light;
    explosion->explosionSounds = {Clip("boom")};
    explosion->audioSource = source_;
    go->SetActive(true);
    Ref<ExplosionScript> alive = explosion;
    Step();
    EXPECT_TRUE(light->enabled());
    EXPECT_TRUE(source_->isPlaying());
    // Between the two limits: beyond the 0.1 s flash but well before the 0.5 s despawn, which
    // shows that the light goes out while the explosion lives on.
    StepSeconds(0.15f);
    EXPECT_FALSE(light->enabled());
    EXPECT_TRUE(alive);
    StepSeconds(0.4f);
    EXPECT_FALSE(alive);
}

TEST_F(Effects, GrenadeBlowsUpOverTheGroundPushingButHurtingNoOne) {
    // The box is 1 m high and centred at -0.5, so its top face lies at y = 0, where the explosion
    // is expected.
    Wall({0, -0.5f, 0}, {100, 1, 100});  // the ground
    auto dynamicBox = [&](Vector3 position, const std::string& tag) {
        GameObject* go = Child(nullptr, tag.empty() ? "Box" : tag);
        if (!tag.empty()) go->SetTag(tag);
        go->transform()->SetPosition(position);
        go->AddComponent<BoxCollider>();
        // The bodies float in place, so movement after the blast can be put down to the blast.
        go->AddComponent<Rigidbody>()->SetUseGravity(false);
        return go;
    };
    GameObject* crate = dynamicBox({3, 3, 0}, "");
    Handler(crate);
    GameObject* player = dynamicBox({-3, 3, 0}, "Player");
    GameObject* barrel = dynamicBox({0, 3, 3}, "ExplosiveBarrel");
    auto* barrelScript = barrel->AddComponent<ExplosiveBarrelScript>();
    // Disabled, so the script does not act on its flag and the test can read what the grenade set.
    barrelScript->SetEnabled(false);
    GameObject* tank = dynamicBox({0, 3, -3}, "GasTank");
    auto* tankScript = tank->AddComponent<GasTankScript>();
    tankScript->SetEnabled(false);
    Step();

    GameObject* go = Effect("Grenade", {0, 2, 0});
    go->AddComponent<SphereCollider>()->SetRadius(0.1f);
    auto* body = go->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    auto* grenade = go->AddComponent<GrenadeScript>();
    grenade->grenadeTimer = 0.3f;
    grenade->explosionPrefab = TemplateRoot("templates/kit2/Explosion.template.json");
    // Reaches the four boxes, which stand a little over 3 m from the grenade's start. What tells
    // them apart is therefore their tag or component and not their distance.
    grenade->radius = 10;
    grenade->minimumForce = grenade->maximumForce = 20;
    grenade->impactSound = source_;
    go->SetActive(true);
    // Read before a frame has run: the throw force is already picked from its range when the
    // grenade wakes.
    EXPECT_FLOAT_EQ(grenade->throwForce, 20);
    Ref<GrenadeScript> alive = grenade;

    Step(2);
    EXPECT_GT(Vector3::Dot(body->velocity(), go->transform()->forward()), 0.1f);  // thrown forward
    // Together with the two frames above this exceeds the 0.3 s timer.
    StepSeconds(0.3f);
    ASSERT_FALSE(alive);
    GameObject* explosion = GameObject::Find("Explosion(Clone)");
    ASSERT_TRUE(explosion);
    // The grenade was floating near y = 2, yet the explosion appears on the ground beneath it,
    // with its forward axis along the ground's normal.
    EXPECT_NEAR(explosion->transform()->position().y, 0.0f, 0.01f);
    EXPECT_LT(Vector3::Angle(explosion->transform()->forward(), Vector3::up()), 1.0f);
    EXPECT_TRUE(barrelScript->explode);
    EXPECT_TRUE(tankScript->isHit);
    // The grenade shortens the tank's fuse to 0.05 s, whereas a bullet leaves the fuse as it is.
    EXPECT_FLOAT_EQ(tankScript->explosionTimer, 0.05f);
    EXPECT_FLOAT_EQ(crate->GetComponent<HealthController>()->Hp(), 100);
    // The blast's force reaches the velocities in the next physics step, so speeds are read after
    // one more frame.
    Step();
    EXPECT_GT(crate->GetComponent<Rigidbody>()->velocity().magnitude(), 0.1f);
    // The player box is as near as the crate and just as free to move; it stays at rest because
    // the blast passes over its tag.
    EXPECT_LT(player->GetComponent<Rigidbody>()->velocity().magnitude(), 1e-3f);
}

TEST_F(Effects, GrenadeClanksOnContact) {
    Wall({0, -0.5f, 0}, {10, 1, 10});
    GameObject* go = Effect("Grenade", {0, 0.5f, 0});
    go->transform()->SetRotation(Quaternion::Euler(90, 0, 0));  // thrown straight down
    go->AddComponent<SphereCollider>()->SetRadius(0.1f);
    go->AddComponent<Rigidbody>();
    auto* grenade = go->AddComponent<GrenadeScript>();
    grenade->minimumForce = grenade->maximumForce = 200;
    // The clip is set on the source itself, since the grenade is given a source to play and no
    // list of sounds.
    source_->SetClip(Clip("clank"));
    grenade->impactSound = source_;
    go->SetActive(true);
    // Silent while in the air: the ball's underside starts 0.4 m above the ground, so the sound
    // heard later comes from the contact.
    EXPECT_FALSE(source_->isPlaying());
    StepSeconds(0.3f);
    EXPECT_TRUE(source_->isPlaying());
}

}  // namespace
}  // namespace kit2test
