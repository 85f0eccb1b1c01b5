// The fighter's guard between blows, its return to the navigation mesh, and the passive turret's plain
// reach, its tracking turn and its death.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Instantiate.h"
#include "game/npc/attack/StaticMovement.h"
#include "game/npc/fighter/ChasingFBS.h"
#include "game/npc/fighter/CombatIdleFBS.h"
#include "game/npc/fighter/DeathFBS.h"
#include "game/npc/fighter/FighterBehaviour.h"
#include "game/npc/fighter/IdleFBS.h"
#include "game/npc/fighter/IdlePTBS.h"
#include "game/npc/fighter/PassiveTurretBehaviour.h"
#include "game/npc/fighter/SeekPTBS.h"
#include "tests/game/npc/attack/NpcFixture.h"

using namespace engine;

namespace npctest {
namespace {

// Bakes the floor before any fighter exists, because its navigation agent needs a mesh to stand
// on.
class FighterTest : public NpcTest {
  protected:
    void SetUp() override {
        NpcTest::SetUp();
        BakeFloor();
    }
    template <class T>
    static bool In(MyNpc::FighterBehaviour* fighter) {
        // Also true for a state derived from T, and false when there is no current state.
        return dynamic_cast<T*>(fighter->States()->currentState()) != nullptr;
    }
};

// One blow every 2 s leaves a long gap after the first, and all of this test's runs together take
// about 0.5 s. The fighter is thus between blows throughout, and the second log holds no Attack.
TEST_F(FighterTest, GuardsBetweenBlowsTurningWithTheTargetAndChasesItWithoutIdlingWhenItLeaves) {
    CombatTarget* target = MakeTarget({0, 0, 1.5f});
    auto* fighter = MakeNpc<MyNpc::FighterBehaviour, RecordingFighterView>({0, 0, 0});
    fighter->Init(Info(100, 6, 10, 0.5f, 1.5f));  // one blow every 2 s
    Run(0.1f);
    ASSERT_TRUE(In<MyNpc::CombatIdleFBS>(fighter)) << ViewLog();
    EXPECT_FLOAT_EQ(target->gameObject()->GetComponent<HealthController>()->Hp(), 90);
    EXPECT_EQ(ViewLog(), "Idle CombatIdle Attack CombatIdle");

    // The target circles the guarding fighter, which keeps facing it.
    for (float angle : {60.0f, 120.0f, 200.0f}) {
        const float r = angle * 3.14159265f / 180;
        // The circle's radius equals the reach of 1.5, so the target stays in range and the
        // fighter has only to turn.
        target->transform()->SetPosition({1.5f * std::sin(r), 0, 1.5f * std::cos(r)});
        Run(0.1f);
        ASSERT_TRUE(In<MyNpc::CombatIdleFBS>(fighter)) << angle;
        const Vector3 toTarget = (target->Position() - fighter->transform()->position()).normalized();
        // A dot product above 0.99 means facing the target to within about 8 degrees, after jumps
        // of 60 to 80 degrees and 6 frames to turn.
        EXPECT_GT(Vector3::Dot(fighter->transform()->forward(), toTarget), 0.99f) << angle;
    }

    ViewLog().clear();
    target->transform()->SetPosition({0, 0, 8});
    Run(0.1f);
    EXPECT_TRUE(In<MyNpc::ChasingFBS>(fighter));
    // Move alone shows that the guard passes straight into the chase, with no Idle in between.
    EXPECT_EQ(ViewLog(), "Move");
}

TEST_F(FighterTest, StartsInIdleEvenWhenItSwitchesItselfOffOnStart) {
    GameObject* go = MakeNpc<MyNpc::FighterBehaviour, RecordingFighterView>({0, 0, 0})->gameObject();
    DestroyImmediate(go);
    auto* fighter = MakeNpc<MyNpc::FighterBehaviour, RecordingFighterView>({0, 0, 0});
    // Set before the first frame, so that it is in place when the fighter starts.
    fighter->disableOnStart = true;
    Engine::Step();
    EXPECT_FALSE(fighter->IsEnabled());
    EXPECT_TRUE(In<MyNpc::IdleFBS>(fighter));
}

// The position is read straight after Enable, with no frame between, so the return to the mesh
// happens inside that call. From (20, 3, 2) the fighter lands just inside the edge at x = 15, back
// at floor height.
TEST_F(FighterTest, IsPutBackOnTheMeshWhenSwitchedOnAgain) {
    auto* fighter = MakeNpc<MyNpc::FighterBehaviour, RecordingFighterView>({0, 0, 0});
    fighter->Init(Info(100, 6, 10, 1, 1.5f));
    Engine::Step();
    fighter->Disable();
    fighter->transform()->SetPosition({20, 3, 2});  // dropped beyond the floor's edge at x = 15
    fighter->Enable();
    // The mesh ends an agent radius inside the floor's edge.
    EXPECT_LT(FlatDistance(fighter->transform()->position(), {15, 0, 2}), 1.0f);
    EXPECT_LT(fighter->transform()->position().x, 15.0f);
    EXPECT_NEAR(fighter->transform()->position().y, 0, 0.2f);
    EXPECT_TRUE(In<MyNpc::IdleFBS>(fighter));
}

TEST_F(FighterTest, DiesIntoItsDeathStateAndIsGoneAfterTheDelay) {
    auto* fighter = MakeNpc<MyNpc::FighterBehaviour, RecordingFighterView>({0, 0, 0});
    fighter->Init(Info(10, 6, 10, 1, 1.5f));
    int deaths = 0;
    fighter->DeathEvent.Subscribe([&] { ++deaths; });
    Engine::Step();
    // 20 damage against 10 hit points; the event, the change of state and the view's call all
    // happen within this call.
    fighter->Health()->TakeDamage(20);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(In<MyNpc::DeathFBS>(fighter));
    EXPECT_TRUE(ViewLog().ends_with("Die"));
    // The Ref turns false once the object is destroyed, where a plain pointer would dangle.
    Ref<GameObject> object = fighter->gameObject();
    Run(5.1f);
    EXPECT_FALSE(object);
}

// The turret has no movement or navigation agent, so these tests bake no floor.
class TurretTest : public NpcTest {
  protected:
    MyNpc::PassiveTurretBehaviour* MakeTurret(float reach = 5, float attackSpeed = 1) {
        GameObject* go = GameObject::Create("Turret");
        go->SetActive(false);
        go->AddComponent<HealthController>();
        go->AddComponent<StateController>();
        go->AddComponent<MyNpc::Attack>();
        go->AddComponent<RecordingView>();
        auto* turret = go->AddComponent<MyNpc::PassiveTurretBehaviour>();
        // Assigned while the object is inactive, so the numbers are there when the turret wakes;
        // no Init call follows.
        turret->_info = Info(50, 0, 10, attackSpeed, reach);
        go->SetActive(true);
        return turret;
    }
    template <class T>
    static bool In(MyNpc::PassiveTurretBehaviour* turret) {
        return dynamic_cast<T*>(turret->States()->currentState()) != nullptr;
    }
    static float Hp(CombatTarget* t) { return t->gameObject()->GetComponent<HealthController>()->Hp(); }
};

// The body radius of 1 makes the second row telling: counted in, 5.2 - 1 = 4.2 would be within the
// reach of 5 and the target would be hit.
TEST_F(TurretTest, AttacksAtExactlyItsPlainReachAndNothingBeyond) {
    struct Row {
        const char* name;
        float distance;
        float hpLeft;
    } rows[] = {
        {"exactly at the reach, the body radius not counted", 5.0f, 90},
        {"just beyond the reach", 5.2f, 100},
    };
    for (const Row& row : rows) {
        CombatTarget* target = MakeTarget({row.distance, 0, 0}, true, 100, 1.0f);
        MyNpc::PassiveTurretBehaviour* turret = MakeTurret();
        Run(0.1f);
        EXPECT_FLOAT_EQ(Hp(target), row.hpLeft) << row.name;
        // Removes both, so the next row's turret cannot pick the old target.
        DestroyImmediate(turret->gameObject());
        DestroyImmediate(target->gameObject());
    }
}

// With no target the turret only seeks, so the log shows a single Idle before the death. The
// checks at 1.9 and 2.1 s enclose the two-second delay.
TEST_F(TurretTest, DiesIntoIdleAndIsGoneTwoSecondsLater) {
    MyNpc::PassiveTurretBehaviour* turret = MakeTurret();
    Run(0.1f);
    ASSERT_TRUE(In<MyNpc::SeekPTBS>(turret));
    turret->gameObject()->GetComponent<HealthController>()->TakeDamage(60);
    EXPECT_TRUE(In<MyNpc::IdlePTBS>(turret));
    EXPECT_EQ(ViewLog(), "Idle Die Idle");
    Ref<GameObject> object = turret->gameObject();
    Run(1.9f);
    EXPECT_TRUE(object);
    Run(0.2f);
    EXPECT_FALSE(object);
}

}  // namespace
}  // namespace npctest
