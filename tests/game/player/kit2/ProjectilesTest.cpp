// Bullets and explosive shells: what a contact counts as, the damage it deals, the effects it leaves,
// the props it sets off, and when the projectile goes away.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/combat/HealthController.h"
#include "game/player/kit/ExplosiveBarrelScript.h"
#include "game/player/kit/GasTankScript.h"
#include "game/player/kit/PassesProjectilesThrough.h"
#include "game/player/kit/Projectile.h"
#include "game/player/kit/ProjectileScript.h"
#include "game/player/kit/TargetScript.h"
#include "tests/game/player/kit2/Kit2Fixture.h"

using namespace engine;
using namespace Vellorin::Skelvane::Legacy;

namespace kit2test {
namespace {

// The object must carry a HealthController, as those given a Handler do; there is no null check.
float Hp(GameObject* object) {
    return object->GetComponent<HealthController>()->Hp();
}

std::vector<GameObject*> Named(const std::string& name) {
    std::vector<GameObject*> out;
    // Searches by Transform because each object has one, which also finds the empty objects made
    // from the templates. Names must match exactly, including the "(Clone)" suffix of instantiated
    // ones.
    for (Transform* t : FindObjectsByType<Transform>())
        if (t->gameObject()->name() == name) out.push_back(t->gameObject());
    return out;
}

// A prop component switched off, so that only the flags a hit sets are seen.
template <class T>
T* Prop(GameObject* object) {
    T* prop = object->AddComponent<T>();
    prop->SetEnabled(false);
    return prop;
}

class Bullets : public Kit2Test {
  protected:
    // A bullet at `position` flying along +z at 20 m/s, configured by `setup` before it is created.
    Projectile* Bullet(Vector3 position, const std::function<void(Projectile&)>& setup = {}) {
        GameObject* go = GameObject::Create("Bullet");
        go->SetActive(false);
        go->transform()->SetPosition(position);
        go->AddComponent<SphereCollider>()->SetRadius(0.05f);
        auto* body = go->AddComponent<Rigidbody>();
        body->SetUseGravity(false);
        // At 20 m/s a physics step of 0.02 s covers 0.4 m, twice the thickness of the thin walls
        // used here. Discrete checks could step over such a wall without a contact.
        body->SetCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
        auto* bullet = go->AddComponent<Projectile>();
        // Far longer than the tests run, so a bullet disappears early only through the rule under
        // test or a time that `setup` lowered.
        bullet->destroyAfter = 100;
        bullet->minDestroyTime = bullet->maxDestroyTime = 100;
        Transform* impact = TemplateRoot("templates/kit2/Impact.template.json");
        // The four surfaces share one template, so the tests can look for a single name whatever
        // was hit.
        bullet->bloodImpactPrefabs = bullet->metalImpactPrefabs = bullet->dirtImpactPrefabs =
            bullet->concreteImpactPrefabs = {impact};
        // Runs after the defaults, so it can override them, and before activation, so the bullet
        // wakes with the final values.
        if (setup) setup(*bullet);
        go->SetActive(true);
        bullet->Init(Round(), 20.0f);
        return bullet;
    }
};

TEST_F(Bullets, FliesThroughBulletsMarkedObjectsAndItsShooter) {
    struct Row {
        const char* name;
        std::function<void(GameObject& wall, Projectile& bullet)> arrange;
    };
    const Row rows[] = {
        {"another bullet",
         [](GameObject& wall, Projectile&) { wall.AddComponent<Projectile>()->destroyAfter = 100; }},
        {"marked to pass projectiles",
         [](GameObject& wall, Projectile&) { wall.AddComponent<PassesProjectilesThrough>(); }},
        {"its own shooter",
         [](GameObject& wall, Projectile& bullet) {
             // Names the wall's handler as the shooter's, which makes the wall the one target this
             // bullet must not hurt.
             bullet.SetClientDamageHandler(wall.GetComponent<DamageHandler>());
         }},
    };
    float x = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The tag and the handler give a wrongly counted contact something to show: an impact
        // effect and lost hit points.
        GameObject* wall = Wall({x, 0, 2}, {1, 1, 0.2f}, "Metal");
        Handler(wall);
        // With this set, a contact that counted would also remove the bullet.
        Projectile* bullet = Bullet({x, 0, 0}, [](Projectile& b) { b.destroyOnImpact = true; });
        // Runs after both objects exist but before the first frame, so the exemption is in place
        // when they meet.
        row.arrange(*wall, *bullet);
        Ref<Projectile> alive = bullet;
        // At 20 m/s the bullet covers 10 m in this time, and the wall stands 2 m ahead.
        StepSeconds(0.5f);  // well past the contact
        EXPECT_TRUE(alive);
        EXPECT_FLOAT_EQ(Hp(wall), 100);
        EXPECT_TRUE(Named("Impact(Clone)").empty());
        // Walls and bullets of earlier rows stay in the world, so the next row gets a lane of its
        // own 10 m away.
        x += 10;
    }
}

TEST_F(Bullets, UntaggedWallTakesDamageAndTheBulletLingersForItsDelay) {
    GameObject* wall = Wall({0, 0, 2}, {1, 1, 0.2f});
    Handler(wall);
    Ref<Projectile> bullet = Bullet({0, 0, 0}, [](Projectile& b) {
        // The delay is drawn between these bounds. The checks therefore fall outside the range:
        // 0.25 s after the hit is too early for any draw, 0.55 s too late.
        b.minDestroyTime = 0.3f;
        b.maxDestroyTime = 0.5f;
    });
    StepUntil([&] { return Hp(wall) < 100; });
    // One round deals 25 of the 100 hit points.
    EXPECT_FLOAT_EQ(Hp(wall), 75);
    StepSeconds(0.25f);
    EXPECT_TRUE(bullet);
    // An untagged surface gets no impact effect.
    EXPECT_TRUE(Named("Impact(Clone)").empty());
    StepSeconds(0.3f);
    EXPECT_FALSE(bullet);
    EXPECT_FLOAT_EQ(Hp(wall), 75);  // the contact counted once
}

TEST_F(Bullets, ImpactEffectBySurfaceTag) {
    struct Row {
        const char* tag;
        bool parented;
    };
    const Row rows[] = {{"Blood", true}, {"Metal", false}, {"Dirt", false}, {"Concrete", false}};
    float x = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tag);
        GameObject* wall = Wall({x, 0, 2}, {1, 1, 0.2f}, row.tag);
        Ref<Projectile> bullet = Bullet({x, 0, 0});
        StepUntil([&] { return !Named("Impact(Clone)").empty(); });
        const auto impacts = Named("Impact(Clone)");
        ASSERT_EQ(impacts.size(), 1u);
        Transform* impact = impacts[0]->transform();
        EXPECT_EQ(impact->parent(), row.parented ? wall->transform() : nullptr);
        // The wall's near face is at z = 2 - 0.1 = 1.9, and the bullet's centre is 0.05 m short of
        // it on contact, hence 1.85.
        EXPECT_LT(Vector3::Distance(impact->position(), {x, 0, 1.85f}), 0.2f);
        EXPECT_LT(Vector3::Angle(impact->forward(), Vector3::back()), 1.0f);  // along the wall's normal
        Step();
        // The bullet's delay is 100 s here, so its end one frame later shows that a tagged surface
        // removes it without waiting.
        EXPECT_FALSE(bullet);
        if (row.parented) {
            // Blood stays on what was hit and moves with it.
            wall->transform()->SetPosition({x, 5, 2});
            EXPECT_LT(Vector3::Distance(impact->position(), {x, 5, 1.85f}), 0.2f);
        }
        // Removes the effect so that the next row again finds exactly one.
        DestroyImmediate(impacts[0]);
        x += 10;
    }
}

TEST_F(Bullets, ShootableProps) {
    GameObject* target = Wall({0, 0, 2}, {1, 1, 0.2f}, "Target");
    GameObject* barrel = Wall({10, 0, 2}, {1, 1, 0.2f}, "ExplosiveBarrel");
    GameObject* tank = Wall({20, 0, 2}, {1, 1, 0.2f}, "GasTank");
    auto* targetScript = Prop<TargetScript>(target);
    auto* barrelScript = Prop<ExplosiveBarrelScript>(barrel);
    auto* tankScript = Prop<GasTankScript>(tank);
    // A recognisable value to compare against afterwards, since the prop is disabled and does not
    // count it down.
    tankScript->explosionTimer = 7;
    // The lanes are 10 m apart, so each prop can be set off by its own bullet alone.
    Ref<Projectile> bullets[] = {Bullet({0, 0, 0}), Bullet({10, 0, 0}), Bullet({20, 0, 0})};
    StepSeconds(0.3f);
    EXPECT_TRUE(targetScript->isHit);
    EXPECT_TRUE(barrelScript->explode);
    EXPECT_TRUE(tankScript->isHit);
    EXPECT_FLOAT_EQ(tankScript->explosionTimer, 7);  // a bullet does not shorten the tank's fuse
    // The three bullets had a 100 s delay, so it was the props' tags that ended them.
    for (const auto& b : bullets)
        EXPECT_FALSE(b);
}

TEST_F(Bullets, TouchingTwoHandlersDamagesBoth) {
    // The inner faces end up at x = -0.04 and x = 0.04, a gap of 0.08 m. The bullet is 0.1 m
    // across, so it overlaps both walls from the start.
    GameObject* left = Wall({-0.54f, 0, 0}, {1, 1, 1});
    GameObject* right = Wall({0.54f, 0, 0}, {1, 1, 1});
    Handler(left);
    Handler(right);
    Step();  // the handlers switch on with their first frame
    Ref<Projectile> bullet = Bullet({0, 0, 0}, [](Projectile& b) {
        b.minDestroyTime = 0.2f;
        b.maxDestroyTime = 0.2f;
    });
    // Within the 0.2 s delay: the bullet must live on after its first contact for the second
    // handler to be damaged too. Each handler loses 25 once, not once per frame.
    StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(Hp(left), 75);
    EXPECT_FLOAT_EQ(Hp(right), 75);
    EXPECT_TRUE(bullet);
    StepSeconds(0.2f);
    EXPECT_FALSE(bullet);
}

TEST_F(Bullets, PlayerCollisionIsIgnoredUnlessEnabled) {
    StandInCharacter* player = Player({0, 0, 5});
    for (bool enabled : {false, true}) {
        SCOPED_TRACE(enabled);
        // Flies 5 m above the player's origin and does not touch the capsule; the test reads the
        // ignore setting between the two colliders instead of waiting for a contact.
        Projectile* bullet = Bullet({0, 5, 0}, [&](Projectile& b) { b.enablePlayerCollision = enabled; });
        // The setting is read after one frame, which gives the bullet time to find the player and
        // apply it.
        Step();
        EXPECT_EQ(
            Physics::GetIgnoreCollision(player->GetComponent<Collider>(), bullet->GetComponent<Collider>()),
            !enabled);
    }
}

TEST_F(Bullets, LifetimeFromTheFirstFrame) {
    Ref<Projectile> bullet = Bullet({0, 0, 0}, [](Projectile& b) { b.destroyAfter = 0.5f; });
    // 0.4 s is short of the 0.5 s lifetime, and the next 0.2 s pass it. The bullet hits nothing,
    // so no other rule can remove it.
    StepSeconds(0.4f);
    EXPECT_TRUE(bullet);
    StepSeconds(0.2f);
    EXPECT_FALSE(bullet);
}

class Shells : public Kit2Test {
  protected:
    // A shell at `position` launched along +z, configured by `setup` before it is created.
    ProjectileScript* Shell(Vector3 position, const std::function<void(ProjectileScript&)>& setup = {}) {
        GameObject* go = GameObject::Create("Shell");
        go->SetActive(false);
        go->transform()->SetPosition(position);
        go->AddComponent<BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
        auto* body = go->AddComponent<Rigidbody>();
        body->SetUseGravity(false);
        // The shell hides its renderer when it explodes, and a test checks that.
        go->AddComponent<MeshRenderer>();
        auto* shell = go->AddComponent<ProjectileScript>();
        shell->explosionPrefab = TemplateRoot("templates/kit2/Explosion.template.json");
        shell->force = 1000;  // 20 m/s after its first physics step
        shell->radius = 5;
        shell->destroyDelay = 0.5f;
        // As with the bullets, overrides come after the defaults and before activation.
        if (setup) setup(*shell);
        go->SetActive(true);
        shell->Init(Round(), 10.0f);
        return shell;
    }
    // A dynamic box at `position` with a damage handler; tagged `tag` when given.
    GameObject* Bystander(Vector3 position, const std::string& tag = "") {
        GameObject* go = GameObject::Create("Bystander");
        if (!tag.empty()) go->SetTag(tag);
        go->transform()->SetPosition(position);
        go->AddComponent<BoxCollider>();
        // Without gravity a bystander stays at rest until an explosion pushes it.
        go->AddComponent<Rigidbody>()->SetUseGravity(false);
        Handler(go);
        return go;
    }
};

TEST_F(Shells, StrikingThePlayerDoesNotExplode) {
    // The near face is at z = 2.0, well within the distance the shell could fly in a second.
    Wall({0, 0, 2.5f}, {2, 2, 1}, "Player");
    Ref<ProjectileScript> shell = Shell({0, 0, 0});
    StepSeconds(1.0f);
    ASSERT_TRUE(shell);
    EXPECT_LT(shell->transform()->position().z, 2.0f);  // it did reach the wall
    EXPECT_FALSE(shell->hasCollided);
    EXPECT_TRUE(Named("Explosion(Clone)").empty());
}

TEST_F(Shells, ContactExplodesPushesAndDamagesAllButTheShooter) {
    struct Row {
        const char* tag;
        size_t explosions;
    };
    // A contact makes one explosion in any case; a wall tagged "Target" adds a second one.
    const Row rows[] = {{"", 1}, {"Target", 2}};
    float x = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tag);
        GameObject* wall = Wall({x, 0, 2.5f}, {2, 2, 1}, row.tag);
        // An empty tag has the terminator as its first character, so the untagged row gets no
        // target script.
        TargetScript* target = row.tag[0] ? Prop<TargetScript>(wall) : nullptr;
        // The blast goes off near z = 2 with a radius of 5. Shooter, near box and player stand
        // about 2 to 3 m from it and differ only in how they are treated; the far box, some 18 m
        // away, is out of reach.
        GameObject* shooter = Bystander({x - 2, 0, 0});
        GameObject* near = Bystander({x + 2, 0, 1});
        GameObject* player = Bystander({x + 1, 0, -1}, "Player");
        GameObject* far = Bystander({x, 0, 20});
        // Gives the handlers their first frame, which they need before they can take damage.
        Step();
        Ref<ProjectileScript> shell = Shell({x, 0, 0}, [&](ProjectileScript& s) {
            s.SetClientDamageHandler(shooter->GetComponent<DamageHandler>());
        });

        // `shell` is tested first because it could be destroyed while waiting.
        StepUntil([&] { return shell && shell->hasCollided; });
        ASSERT_TRUE(shell && shell->hasCollided);
        const auto explosions = Named("Explosion(Clone)");
        ASSERT_EQ(explosions.size(), row.explosions);
        for (GameObject* e : explosions) {
            EXPECT_LT(std::abs(e->transform()->position().z - 2.0f), 0.15f);
            EXPECT_LT(Vector3::Angle(e->transform()->forward(), Vector3::back()), 1.0f);
        }
        // Reads as an implication: if there is a target script, it must have been hit.
        EXPECT_TRUE(!target || target->isHit);
        EXPECT_FLOAT_EQ(Hp(near), 75);
        EXPECT_FLOAT_EQ(Hp(shooter), 100);
        EXPECT_FLOAT_EQ(Hp(player), 100);
        EXPECT_FLOAT_EQ(Hp(far), 100);
        // The shell stays for its destroy delay after exploding. As a hidden, kinematic trigger it
        // can neither push things nor be seen in the meantime.
        EXPECT_TRUE(shell->GetComponent<BoxCollider>()->isTrigger());
        EXPECT_TRUE(shell->GetComponent<Rigidbody>()->isKinematic());
        EXPECT_FALSE(shell->GetComponent<MeshRenderer>()->enabled());
        Step();  // the explosion forces act in the next physics step
        EXPECT_GT(near->GetComponent<Rigidbody>()->velocity().magnitude(), 0.1f);
        // The shooter is spared the damage but not the push; the player is spared both.
        EXPECT_GT(shooter->GetComponent<Rigidbody>()->velocity().magnitude(), 0.1f);
        EXPECT_LT(player->GetComponent<Rigidbody>()->velocity().magnitude(), 1e-3f);
        StepSeconds(0.6f);
        EXPECT_FALSE(shell);
        for (GameObject* e : explosions)
            DestroyImmediate(e);
        // The step of 50 m keeps the next blast clear of this row's boxes, including the far one.
        x += 50;
    }
}

TEST_F(Shells, RocketThatTouchesNothingOnlyShowsItsExplosion) {
    GameObject* bystander = Bystander({2, 0, 0});
    Ref<ProjectileScript> rocket = Shell({0, 0, 0}, [](ProjectileScript& s) {
        s.useConstantForce = true;
        s.constantForceSpeed = 50;
        s.explodeAfter = 0.3f;
        s.destroyDelay = 0.2f;
        // The bystander is far inside this radius, so its full health later is not a matter of
        // distance.
        s.radius = 50;
    });
    StepSeconds(0.25f);
    // The countdown has begun but its 0.3 s are not over. At 0.35 s, after the next step, the
    // explosion must be there.
    EXPECT_TRUE(rocket->hasStartedExplode);
    EXPECT_TRUE(Named("Explosion(Clone)").empty());
    StepSeconds(0.1f);
    ASSERT_EQ(Named("Explosion(Clone)").size(), 1u);
    EXPECT_LT(Vector3::Distance(Named("Explosion(Clone)")[0]->transform()->position(),
                                rocket->transform()->position()),
              0.5f);
    EXPECT_FLOAT_EQ(Hp(bystander), 100);
    // The total is now 0.6 s, past the 0.3 s fuse and the 0.2 s destroy delay together.
    StepSeconds(0.25f);
    EXPECT_FALSE(rocket);
}

TEST_F(Shells, NoseFollowsTheFlight) {
    // By the measure in Shell, where 1000 gives 20 m/s, this launches at 8 m/s. That is slow
    // enough for half a second of gravity, about 4.9 m/s, to tilt the path some 30 degrees, so a
    // nose that kept its launch direction would fail the check.
    ProjectileScript* shell = Shell({0, 10, 0}, [](ProjectileScript& s) { s.force = 400; });
    shell->GetComponent<Rigidbody>()->SetUseGravity(true);
    StepSeconds(0.5f);
    const Vector3 velocity = shell->GetComponent<Rigidbody>()->velocity();
    // Guards the angle below, which means nothing for a velocity close to zero.
    ASSERT_GT(velocity.magnitude(), 1.0f);
    EXPECT_LT(velocity.y, -1.0f);  // falling by now
    EXPECT_LT(Vector3::Angle(shell->transform()->forward(), velocity), 2.0f);
}

}  // namespace
}  // namespace kit2test
