// The NPC weapon and its projectile, under real physics: burst timing, readiness, silent stops, aim and
// spread, the muzzle flash, what a projectile damages, and the shooter attack that drives the weapon.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/log/LogCapture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/combat/DamageHandler.h"
#include "game/npc/attack/MyProjectile.h"
#include "game/npc/attack/ShooterAttack.h"
#include "game/npc/attack/Weapon.h"
#include "tests/game/npc/attack/NpcFixture.h"
#include "tests/support/ContentHelpers.h"

using namespace engine;

namespace npctest {
namespace {

// Shared ground for the weapon tests: SetUp writes the content, MakeWeapon builds a gun from it,
// and the counters below record what the gun's events report. The times in these tests follow from
// a fire delay of 0.3 s, a burst of three shots and a rest of 2 s, none of which the Gun asset
// sets, so they change with the defaults of MyWeaponInfo.
class WeaponTest : public NpcTest {
  protected:
    void SetUp() override {
        NpcTest::SetUp();
        testsupport::AddContent("templates/Impact.template.json", R"({"name": "Impact"})");
        // At 20 m/s a bullet covers about 0.33 m in a frame, more than three times its own 0.1 m
        // width, so continuous detection is needed for it to meet thin boxes. Without gravity it
        // keeps the direction it was fired in, which the velocity checks rely on.
        testsupport::AddContent("templates/Bullet.template.json", R"({"name": "Bullet", "components": [
            {"type": "Rigidbody", "useGravity": false, "collisionDetectionMode": "Continuous"},
            {"type": "SphereCollider", "radius": 0.05},
            {"type": "MyWeapon.MyProjectile", "_impactFxPrefab": {"template": "templates/Impact.template.json"}}]})");
        testsupport::AddContent("data/Bullet.asset.json", R"({"type": "ProjectileInfo", "_damage": 25,
            "_projectilePrefab": {"template": "templates/Bullet.template.json"}})");
        // Has no projectile template on purpose; the Broken gun points here to reach the error
        // path.
        testsupport::AddContent("data/NoPrefab.asset.json", R"({"type": "ProjectileInfo", "_damage": 25})");
        testsupport::AddContent("data/Gun.asset.json", R"({"type": "MyWeapon.MyWeaponInfo",
            "ProjectileInfo": {"asset": "data/Bullet.asset.json"}, "ProjectileImpulse": 20, "Spread": 0})");
        // A burst of one, so that the hit points lost in a test come from a single bullet.
        testsupport::AddContent("data/OneShot.asset.json", R"({"type": "MyWeapon.MyWeaponInfo",
            "ProjectileInfo": {"asset": "data/Bullet.asset.json"}, "ProjectileImpulse": 20, "Spread": 0,
            "AttackShotsCount": 1})");
        testsupport::AddContent("data/Broken.asset.json", R"({"type": "MyWeapon.MyWeaponInfo",
            "ProjectileInfo": {"asset": "data/NoPrefab.asset.json"}})");
    }

    static MyWeapon::MyWeaponInfo* WeaponInfo(const std::string& name) {
        std::string error;
        auto* info = dynamic_cast<MyWeapon::MyWeaponInfo*>(
            ContentDatabase::FindAsset("data/" + name + ".asset.json", error));
        EXPECT_TRUE(info) << error;
        return info;
    }

    // A gun at (0, 1, 0) with a hidden muzzle flash, counting its shots and burst ends.
    MyWeapon::Weapon* MakeWeapon(const std::string& info = "Gun") {
        GameObject* go = GameObject::Create("Gun");
        go->transform()->SetPosition({0, 1, 0});
        flash = GameObject::Create("Flash");
        flash->transform()->SetParent(go->transform(), false);
        flash->SetActive(false);
        auto* weapon = go->AddComponent<MyWeapon::Weapon>();
        weapon->_weaponInfo = WeaponInfo(info);
        // The gun's own transform is the muzzle, so bullets start at exactly (0, 1, 0).
        weapon->_muzzleTransform = go->transform();
        weapon->_muzzleFlashFX = flash;
        // Both handlers count into the fixture, so several guns made in one test add to the same
        // totals; a test that loops must reset them.
        weapon->ShotFireEvent.Subscribe([this] { ++shots; });
        weapon->AttackEndEvent.Subscribe([this] { ++ends; });
        return weapon;
    }

    static Transform* Point(Vector3 position) {
        GameObject* go = GameObject::Create("Point");
        go->transform()->SetPosition(position);
        return go->transform();
    }

    // Counts the projectiles still in the scene, so one that has hit something no longer shows up
    // here.
    static int Projectiles() { return static_cast<int>(FindObjectsByType<MyWeapon::MyProjectile>().size()); }

    GameObject* flash = nullptr;
    int shots = 0;
    int ends = 0;
};

// Shots fall at 0, 0.3 and 0.6 s, the burst ends at 0.9 s and the rest runs until 2.9 s. The
// checks sit on either side of those moments, at 0.25, 0.35, 0.65, 0.85 and 0.95 s, so a shift of
// a few frames in the timing shows up.
TEST_F(WeaponTest, ABurstFiresItsShotsAtFireDelaySpacingThenRestsForTheAttackDelay) {
    MyWeapon::Weapon* weapon = MakeWeapon();
    weapon->Attack(Point({0, 1, 50}));
    EXPECT_EQ(shots, 1) << "the first shot leaves at once";
    EXPECT_FALSE(weapon->IsReady());
    Run(0.25f);
    EXPECT_EQ(shots, 1);
    Run(0.1f);
    EXPECT_EQ(shots, 2);
    Run(0.3f);
    EXPECT_EQ(shots, 3);
    EXPECT_EQ(Projectiles(), 3);
    Run(0.2f);  // 0.85 s
    EXPECT_EQ(ends, 0);
    Run(0.1f);  // the burst of 3 x 0.3 s is over
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(weapon->IsReady());

    // Resting: another attack does nothing and raises nothing.
    weapon->Attack(Point({0, 1, 50}));
    Run(0.5f);
    EXPECT_EQ(shots, 3);
    EXPECT_EQ(ends, 1);

    Run(1.35f);  // 2.8 s after the start: 1.9 s into the 2 s rest
    EXPECT_FALSE(weapon->IsReady());
    // Now at 3.0 s, just past the end of the rest. The attack refused during the rest has not
    // prolonged it.
    Run(0.2f);
    EXPECT_TRUE(weapon->IsReady());
}

TEST_F(WeaponTest, WithoutSpreadEveryShotFliesStraightAtTheTargetAtTheImpulse) {
    MyWeapon::Weapon* weapon = MakeWeapon();
    Transform* target = Point({3, 5, 10});
    weapon->Attack(target);
    // No frame has run since the attack, so the bullet is still at the muzzle and has its launch
    // velocity.
    auto bullets = FindObjectsByType<MyWeapon::MyProjectile>();
    ASSERT_EQ(bullets.size(), 1u);
    // From the muzzle at (0, 1, 0) to the target at (3, 5, 10) is (3, 4, 10), about 11.18 long,
    // which gives a velocity near (5.37, 7.16, 17.89).
    const Vector3 expected = (Vector3{3, 4, 10}).normalized() * 20.0f;
    const Vector3 velocity = bullets[0]->gameObject()->GetComponent<Rigidbody>()->velocity();
    EXPECT_NEAR(Vector3::Distance(velocity, expected), 0, 1e-3f);
    EXPECT_NEAR(Vector3::Distance(bullets[0]->transform()->position(), {0, 1, 0}), 0, 1e-4f);
    EXPECT_EQ(bullets[0]->Info()->Damage(), 25);

    // The second shot aims where the target is by then.
    target->SetPosition({-10, 1, 0});
    // 19 frames, about 0.317 s: just enough for the second shot at 0.3 s and too early for the
    // third. The target is now level with the muzzle, so the expected velocity lies on the x axis
    // alone.
    Run(0.32f);
    bullets = FindObjectsByType<MyWeapon::MyProjectile>();
    ASSERT_EQ(bullets.size(), 2u);
    // Index 1 relies on the search listing the older bullet first.
    const Vector3 second = bullets[1]->gameObject()->GetComponent<Rigidbody>()->velocity();
    EXPECT_NEAR(Vector3::Distance(second, {-20, 0, 0}), 0, 1e-3f);
}

TEST_F(WeaponTest, ALostTargetEndsTheBurstSilentlyAndStartsTheRest) {
    MyWeapon::Weapon* weapon = MakeWeapon();
    Transform* target = Point({0, 1, 50});
    weapon->Attack(target);
    Run(0.1f);
    Destroy(target->gameObject());
    Run(1.5f);
    EXPECT_EQ(shots, 1);
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(weapon->IsReady());
    Run(1.0f);  // the rest started at the second shot's turn, 0.3 s in
    EXPECT_TRUE(weapon->IsReady());
}

// Here the rest starts at the moment of the stop, not at the next shot's turn, so the weapon is
// still resting at 1.0 s and ready at 2.1 s. The end event stays silent in both cases.
TEST_F(WeaponTest, AForcedStopOrADeactivationEndsTheBurstAndTheWeaponRecovers) {
    for (bool deactivate : {false, true}) {
        MyWeapon::Weapon* weapon = MakeWeapon();
        // The gun of the first pass stays in the scene and shares these counters, so they start
        // again from zero.
        shots = ends = 0;
        weapon->Attack(Point({0, 1, 50}));
        if (deactivate) {
            // Off and on again within one frame: being active again must not resume the burst.
            weapon->gameObject()->SetActive(false);
            weapon->gameObject()->SetActive(true);
        } else {
            weapon->ForceStop();
        }
        Run(1.0f);
        EXPECT_EQ(shots, 1) << deactivate;
        EXPECT_EQ(ends, 0) << deactivate;
        EXPECT_FALSE(weapon->IsReady()) << deactivate;
        Run(1.1f);
        EXPECT_TRUE(weapon->IsReady()) << deactivate;
    }
}

// Half of 0.3 s is 0.15 s, so the flash is on at 0.1 s, off at 0.2 s and on again just after the
// second shot at 0.3 s.
TEST_F(WeaponTest, TheMuzzleFlashShowsForHalfTheFireDelay) {
    MyWeapon::Weapon* weapon = MakeWeapon();
    weapon->Attack(Point({0, 1, 50}));
    EXPECT_TRUE(flash->activeSelf());
    Run(0.1f);
    EXPECT_TRUE(flash->activeSelf());
    Run(0.1f);
    EXPECT_FALSE(flash->activeSelf());
    Run(0.12f);
    EXPECT_TRUE(flash->activeSelf()) << "shown again by the second shot";
}

// The handler is looked for on the object that owns the hit collider and not further up. In the
// first row 25 of 100 points go; in the second the bullet is spent all the same but the parent's
// health stays at 100.
TEST_F(WeaponTest, AProjectileDamagesOnlyAHandlerOnTheColliderItHitsThenLeavesAnImpact) {
    struct Row {
        const char* name;
        bool handlerOnParent;
        float hpLeft;
    } rows[] = {
        {"handler on the hit collider's object", false, 75},
        {"handler on a parent of the hit collider", true, 100},
    };
    for (const Row& row : rows) {
        GameObject* body = GameObject::Create("Body");
        body->transform()->SetPosition({0, 1, 5});
        auto* health = body->AddComponent<HealthController>();
        health->Init(100);
        body->AddComponent<DamageHandler>();
        GameObject* collider = body;
        if (row.handlerOnParent) {
            collider = GameObject::Create("Part");
            collider->transform()->SetParent(body->transform(), false);
        }
        collider->AddComponent<BoxCollider>()->SetSize({2, 2, 0.5f});
        Engine::Step();  // the handler's first frame

        MyWeapon::Weapon* weapon = MakeWeapon("OneShot");
        weapon->Attack(body->transform());
        ASSERT_EQ(Projectiles(), 1) << row.name;
        // The front face of the box is at z = 5 - 0.25 = 4.75, which a bullet at 20 m/s reaches
        // after about 0.24 s, well within this run.
        Run(0.5f);
        EXPECT_FLOAT_EQ(health->Hp(), row.hpLeft) << row.name;
        EXPECT_EQ(Projectiles(), 0) << row.name << ": spent on the first contact";
        GameObject* impact = GameObject::Find("Impact(Clone)");
        ASSERT_TRUE(impact) << row.name;
        EXPECT_NEAR(impact->transform()->position().z, 4.75f, 0.5f) << row.name;
        // The impact is already about 0.26 s old here, so it is about 3.4 s old at the check.
        Run(3.1f);
        EXPECT_FALSE(GameObject::Find("Impact(Clone)")) << row.name << ": the impact lasts 3 s";

        // Clears the line of fire and the old gun before the next row, whose bullet would
        // otherwise meet this body first.
        DestroyImmediate(body);
        DestroyImmediate(weapon->gameObject());
    }
}

// The failed attack still costs a full rest: no shot leaves, yet the weapon is not ready until 2 s
// later. The capture has to exist before the attack, because the error is logged during the call.
TEST_F(WeaponTest, AWeaponWithoutAProjectileTemplateReportsItAndRests) {
    MyWeapon::Weapon* weapon = MakeWeapon("Broken");
    LogCapture logs;
    weapon->Attack(Point({0, 1, 50}));
    EXPECT_TRUE(logs.Has(LogLevel::Error, "_projectilePrefab"));
    EXPECT_EQ(shots, 0);
    EXPECT_FALSE(weapon->IsReady());
    Run(2.1f);
    EXPECT_TRUE(weapon->IsReady());
}

// Puts the attack on the gun's own object, so eyes and muzzle share one point. The inherited
// counters follow the weapon's events while attackEnds follows the attack's own, which lets a test
// tell the two apart.
class ShooterAttackTest : public WeaponTest {
  protected:
    // A shooter at the origin with eyes at (0, 1, 0) and a reach of 6, seeing through layer 0 only.
    MyNpc::ShooterAttack* MakeShooter() {
        MyWeapon::Weapon* weapon = MakeWeapon();
        auto* attack = weapon->gameObject()->AddComponent<MyNpc::ShooterAttack>();
        attack->_weapon = weapon;
        attack->_eyesTransform = weapon->transform();
        attack->_visionObstaclesMask = LayerMask::Of(0);
        attack->Init(0, 1, 6);
        attack->AttackEndEvent.Subscribe([this] { ++attackEnds; });
        return attack;
    }
    // A target at (0, 0, z) whose aim point 1 m up carries a small sphere, or nothing.
    CombatTarget* MakeAimedTarget(float z, bool aimCollider = true) {
        CombatTarget* target = MakeTarget({0, 0, z});
        GameObject* aim = GameObject::Create("Aim");
        aim->transform()->SetParent(target->transform(), false);
        // One metre up puts the aim point level with the eyes, so the line of sight runs straight
        // along z.
        aim->transform()->SetLocalPosition({0, 1, 0});
        if (aimCollider) aim->AddComponent<SphereCollider>()->SetRadius(0.3f);
        target->_aimTarget = aim->transform();
        return target;
    }
    int attackEnds = 0;
};

// Sight has to arrive at the aim point's collider: with nothing between it succeeds, and without a
// collider there it fails even though nothing blocks the way. Triggers block like solid walls,
// while a wall on layer 1 is ignored because the mask holds layer 0 only.
TEST_F(ShooterAttackTest, LineOfSight) {
    struct Row {
        const char* name;
        float targetZ;
        bool aimCollider;
        const char* wall;  // "", "solid", "trigger" or "other layer", between eyes and aim point
        bool dead;
        bool canAttack;
    } rows[] = {
        {"clear view within reach", 5, true, "", false, true},
        {"a wall on the obstacle layers", 5, true, "solid", false, false},
        {"a trigger on the obstacle layers", 5, true, "trigger", false, false},
        {"a wall on another layer", 5, true, "other layer", false, true},
        {"an aim point without a collider", 5, false, "", false, false},
        {"beyond the reach", 6.5f, true, "", false, false},
        {"a dead target", 5, true, "", true, false},
    };
    for (const Row& row : rows) {
        MyNpc::ShooterAttack* shooter = MakeShooter();
        CombatTarget* target = MakeAimedTarget(row.targetZ, row.aimCollider);
        GameObject* wall = nullptr;
        if (std::string(row.wall) != "") {
            wall = GameObject::Create("Wall");
            // Halfway to the target and 3 m wide and high, the wall covers the whole line at
            // height 1.
            wall->transform()->SetPosition({0, 1, 2.5f});
            auto* box = wall->AddComponent<BoxCollider>();
            box->SetSize({3, 3, 0.2f});
            box->SetIsTrigger(std::string(row.wall) == "trigger");
            if (std::string(row.wall) == "other layer") wall->SetLayer(1);
        }
        // Gives the new target its first frame before it is killed or judged.
        Engine::Step();
        if (row.dead) target->gameObject()->GetComponent<HealthController>()->Kill();
        EXPECT_EQ(shooter->CanAttackTarget(target), row.canAttack) << row.name;
        // Everything goes at once, since a leftover wall or target would stand in the next row's
        // line of sight.
        DestroyImmediate(shooter->gameObject());
        DestroyImmediate(target->gameObject());
        if (wall) DestroyImmediate(wall);
    }
}

// The attack ends with the burst at 0.9 s, but the cooldown goes on through the weapon's rest
// until 2.9 s, hence the checks at 1.0 and 3.0 s.
TEST_F(ShooterAttackTest, TheAttackLastsTheBurstAndItsCooldownIsTheWeaponsRest) {
    MyNpc::ShooterAttack* shooter = MakeShooter();
    CombatTarget* target = MakeAimedTarget(5);
    Engine::Step();
    // MakeTarget makes an ally of the player by default, which this shooter takes for an enemy.
    EXPECT_EQ(shooter->AttackNearestTarget(), target);
    EXPECT_EQ(shots, 1);
    EXPECT_EQ(attackEnds, 0);
    EXPECT_TRUE(shooter->IsCooldown());
    Run(1.0f);
    EXPECT_EQ(attackEnds, 1);
    EXPECT_TRUE(shooter->IsCooldown());
    Run(2.0f);
    EXPECT_FALSE(shooter->IsCooldown());

    // A second burst ends once too: the weapon's end event is subscribed only once.
    shooter->AttackNearestTarget();
    Run(1.0f);
    EXPECT_EQ(attackEnds, 2);
}

// The first shot leaves inside AttackNearestTarget, so stopping straight after still leaves one
// shot counted. The rest runs from the stop: cooling down at 1.0 s, free at 2.1 s.
TEST_F(ShooterAttackTest, AForcedStopIsSilentAndStartsTheRest) {
    MyNpc::ShooterAttack* shooter = MakeShooter();
    MakeAimedTarget(5);
    Engine::Step();
    shooter->AttackNearestTarget();
    shooter->ForceStop();
    Run(1.0f);
    EXPECT_EQ(attackEnds, 0);
    EXPECT_EQ(shots, 1);
    EXPECT_TRUE(shooter->IsCooldown());
    Run(1.1f);
    EXPECT_FALSE(shooter->IsCooldown());
}

// The end event is raised inside the call, before any frame runs, so whoever waits for the attack
// to end is not left waiting. The weapon is not used, and so there is no rest either.
TEST_F(ShooterAttackTest, AnAttackWithNothingToShootEndsAtOnce) {
    MyNpc::ShooterAttack* shooter = MakeShooter();
    Engine::Step();
    EXPECT_EQ(shooter->AttackNearestTarget(), nullptr);
    EXPECT_EQ(attackEnds, 1);
    EXPECT_EQ(shots, 0);
    EXPECT_FALSE(shooter->IsCooldown());
}

}  // namespace
}  // namespace npctest
