// The shooter NPC on the baked test floor: its sight test, the walk-stop-shoot cycle, the shot clock,
// pausing through its toggle and death.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/log/LogCapture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/core/combat/DamageHandler.h"
#include "game/core/state/AToggleableEnabled.h"
#include "game/modes/sandbox/SpawnMeManager.h"
#include "game/npc/shooter/DeadState.h"
#include "game/npc/shooter/FollowingState.h"
#include "game/npc/shooter/IdleState.h"
#include "game/npc/shooter/PausedState.h"
#include "game/npc/shooter/ShooterContext.h"
#include "game/npc/shooter/ShootingState.h"
#include "tests/game/npc/attack/NpcFixture.h"

using namespace engine;
using namespace Scripts::NPC::Shooter;

namespace {

// A shooter of the enemy side at the origin facing +z, eyes 1.5 m up; it walks at 3 m/s and shoots
// every 0.5 s within 8 m (less both body radii).
class ShooterTest : public npctest::NpcTest {
  protected:
    void SetUp() override {
        NpcTest::SetUp();
        // The floor is baked before the agent becomes active, since a NavMeshAgent needs a mesh
        // beneath it to be placed on.
        BakeFloor();
        GameObject* go = GameObject::Create("Shooter");
        // The components refer to one another, so the object stays inactive until the references
        // are set. Init comes after activation, and the shot counter is attached last.
        go->SetActive(false);
        go->AddComponent<NavMeshAgent>();
        context = go->AddComponent<ShooterContext>();
        context->navigationMovement = go->AddComponent<MyNpc::NavigationMovement>();
        context->healthController = go->AddComponent<HealthController>();
        go->AddComponent<DamageHandler>();
        self = go->AddComponent<CombatTarget>();
        self->SetIsAlly(false);
        context->combatTarget = self;
        auto* finder = go->AddComponent<CombatTargetFinder>();
        finder->selfCombatTarget = self;
        context->combatTargetFinder = finder;
        GameObject* eyes = GameObject::Create("Eyes");
        eyes->transform()->SetParent(go->transform(), false);
        eyes->transform()->SetLocalPosition({0, 1.5f, 0});
        aim = go->AddComponent<ShooterAim>();
        aim->eyesPosition = eyes->transform();
        aim->maxShootingAngle = 45;
        context->shooterAim = aim;
        toggle = go->AddComponent<AToggleableEnabled>();
        context->behaviourToggle = toggle;
        wandMe = go->AddComponent<WandMe>();
        context->wandMe = wandMe;
        go->SetActive(true);
        // The tests below read these back as 100 hit points, a speed of 3, an attack speed of 2
        // shots a second (an interval of 1 / 2 = 0.5 s) and a distance of 8.
        context->Init(Info(100, 3, 10, 2, 8));
        aim->OnShoot.Subscribe([this] { ++shots; });
    }

    template <class S>
    bool In() const {
        // False as well when there is no current state.
        return dynamic_cast<S*>(context->currentState()) != nullptr;
    }
    NavMeshAgent* Agent() const { return context->gameObject()->GetComponent<NavMeshAgent>(); }

    ShooterContext* context = nullptr;
    CombatTarget* self = nullptr;
    ShooterAim* aim = nullptr;
    AToggleableEnabled* toggle = nullptr;
    WandMe* wandMe = nullptr;
    // Counts from SetUp on, so a test that measures a period sets it to zero first.
    int shots = 0;
};

TEST_F(ShooterTest, InitTakesTheNumbersAndRefusesANonPositiveAttackSpeed) {
    EXPECT_FLOAT_EQ(aim->GetMaxShootingDistance(), 8);
    EXPECT_FLOAT_EQ(aim->shootingFrequency, 0.5f);
    EXPECT_FLOAT_EQ(context->GetHealthController()->Hp(), 100);
    EXPECT_FLOAT_EQ(Agent()->speed, 3);

    LogCapture logs;
    // An attack speed of 0 would make the interval 1 / 0. Only that number is refused: the
    // interval keeps its old value, while the distance from the same call is taken over.
    context->Init(Info(50, 3, 10, 0, 6));
    EXPECT_TRUE(logs.Has(LogLevel::Error, "attack speed"));
    EXPECT_FLOAT_EQ(aim->shootingFrequency, 0.5f) << "the interval stays finite";
    EXPECT_FLOAT_EQ(aim->GetMaxShootingDistance(), 6);
}

TEST_F(ShooterTest, WalksUpToATargetStopsAndFiresOnTheShotClock) {
    // 12 m is out of range, so it has to walk first. The 1.7 s run below allows up to 5.1 m at 3
    // m/s, enough to come within 8 m.
    CombatTarget* enemy = MakeTarget({0, 0, 12});
    Run(0.2f);
    EXPECT_TRUE(In<FollowingState>());
    Run(1.5f);
    ASSERT_TRUE(In<ShootingState>());
    EXPECT_TRUE(aim->GetIsShooting());
    EXPECT_EQ(aim->GetTarget(), enemy);
    const Vector3 standing = context->transform()->position();
    EXPECT_LT(standing.z, 12 - 1);

    shots = 0;
    Run(2);
    // Two seconds at 0.5 s a shot make four. One more or less depends on where in the shot clock
    // the count begins.
    EXPECT_GE(shots, 3);
    EXPECT_LE(shots, 5);
    EXPECT_LT(FlatDistance(context->transform()->position(), standing), 0.3f) << "it stands while it shoots";
}

TEST_F(ShooterTest, ATargetBehindIsWalkedTowardsUntilItComesIntoSight) {
    // Its aim point at chest height, as on a real body.
    MakeTarget({0, 1.2f, -6});
    Run(0.1f);
    // At 6 m the distance alone leads to the shooting state. Firing also needs sight, so this
    // state can be active while the aim is not shooting and the agent still walks.
    ASSERT_TRUE(In<ShootingState>()) << "within distance, but out of the eyes' cone";
    EXPECT_FALSE(aim->GetIsShooting());
    EXPECT_EQ(shots, 0);
    EXPECT_LT(FlatDistance(Agent()->destination(), {0, 0, -6}), 1.0f);

    Run(3);
    EXPECT_TRUE(aim->GetIsShooting()) << "the agent turned towards its walk and the target came into view";
    EXPECT_GT(shots, 0);
}

TEST_F(ShooterTest, TogglingOffStopsAtOnceAndOnStartsAgainFromIdle) {
    MakeTarget({0, 0, 5});
    Run(0.5f);
    ASSERT_TRUE(aim->GetIsShooting());

    toggle->Disable(context);
    // Checked without running a frame, so the toggle must change the state, the aim and the agent
    // within the call itself.
    EXPECT_TRUE(In<PausedState>());
    EXPECT_FALSE(aim->GetIsShooting());
    EXPECT_FALSE(Agent()->enabled());
    shots = 0;
    // Long enough for four shots had the clock kept going.
    Run(2);
    EXPECT_EQ(shots, 0);

    toggle->Enable(context);
    // It does not resume the old fight: it returns to idle and has to find the target again, which
    // the short run below gives it time for.
    EXPECT_TRUE(In<IdleState>());
    EXPECT_TRUE(Agent()->enabled());
    Run(0.2f);
    EXPECT_TRUE(In<ShootingState>());
}

TEST_F(ShooterTest, ALostTargetSendsItBackToTheSearch) {
    CombatTarget* enemy = MakeTarget({0, 0, 5});
    Run(0.5f);
    ASSERT_TRUE(aim->GetIsShooting());
    // Far more damage than the target has hit points, so it dies while being shot at.
    enemy->GetDamageHandler()->TakeDamage(1000);
    Run(0.1f);
    EXPECT_TRUE(In<IdleState>());
    EXPECT_FALSE(aim->GetIsShooting());

    CombatTarget* next = MakeTarget({3, 0, 5});
    Run(0.3f);
    EXPECT_EQ(aim->GetTarget(), next);
}

TEST_F(ShooterTest, DeathIsFinalEvenWhenKilledWhilePaused) {
    // The fixture has no registry, so this test adds one and registers the shooter by hand, to see
    // its entry removed on death.
    auto* registry = GameObject::Create("Registry")->AddComponent<SpawnMeManager>();
    registry->RegisterWandMe(wandMe);
    ASSERT_EQ(registry->SpawnedWandMeCount(), 1);
    MakeTarget({0, 0, 5});
    Run(0.5f);

    toggle->Disable(context);
    // Killed while paused, so death must be handled without the fighting states running.
    context->GetHealthController()->Kill();
    EXPECT_TRUE(In<DeadState>());
    EXPECT_EQ(registry->SpawnedWandMeCount(), 0);
    shots = 0;

    // Switching on normally leads to idle, as shown above. After death it must change nothing.
    toggle->Enable(context);
    Run(1);
    EXPECT_TRUE(In<DeadState>());
    EXPECT_EQ(shots, 0);
}

TEST_F(ShooterTest, ADeathWithoutARegistryIsReportedNotFatal) {
    Run(0.1f);
    // Starts after the warm-up run, so the error found can only come from the death. The dead
    // state must be reached despite it.
    LogCapture logs;
    context->GetHealthController()->Kill();
    EXPECT_TRUE(In<DeadState>());
    EXPECT_TRUE(logs.Has(LogLevel::Error, "SpawnMeManager"));
}

struct SightCase {
    const char* name;
    // In world space, with the eyes at (0, 1.5, 0) looking along +z.
    Vector3 target;
    bool obstacle;    // a box halfway between the eyes and the target
    bool targetBody;  // the target carries a collider of its own
    bool inSight;
};

// Inherits the whole fixture, so each case gets a freshly built shooter.
class ShooterSight : public ShooterTest, public ::testing::WithParamInterface<SightCase> {};

TEST_P(ShooterSight, SeesThroughTheConeAndTheObstacleLayers) {
    const SightCase& c = GetParam();
    // With every layer an obstacle, the ray also hits the target's own collider, which must not
    // count as blocking the view.
    aim->obstaclesMask = LayerMask::Everything();
    GameObject* target = GameObject::Create("Seen");
    target->transform()->SetPosition(c.target);
    if (c.targetBody) target->AddComponent<BoxCollider>()->SetSize({1, 1, 1});
    if (c.obstacle) {
        GameObject* wall = GameObject::Create("Wall");
        // Halfway between the eyes and the target: for a target at (0, 1, 6) the wall stands at
        // (0, 1.25, 3), across the ray.
        wall->transform()->SetPosition((c.target + Vector3{0, 1.5f, 0}) * 0.5f);
        wall->AddComponent<BoxCollider>()->SetSize({2, 2, 0.2f});
    }
    // No physics step runs between placing the objects and casting the ray, so their positions are
    // passed to physics by hand.
    Physics::SyncTransforms();
    EXPECT_EQ(aim->TargetInSight(target->transform()), c.inSight);
}

// The side case lies about 72 degrees off the forward axis, beyond the 45 allowed, yet only some
// 6.3 m away, so the angle rejects it and not the distance. The clear case is about 5 degrees off.
INSTANTIATE_TEST_SUITE_P(Cases, ShooterSight,
                         ::testing::Values(SightCase{"ClearRay", {0, 1, 6}, false, false, true},
                                           SightCase{"HitsTheTargetItself", {0, 1, 6}, false, true, true},
                                           SightCase{"Blocked", {0, 1, 6}, true, true, false},
                                           SightCase{"Behind", {0, 1, -6}, false, false, false},
                                           SightCase{"FarToTheSide", {6, 1, 2}, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
