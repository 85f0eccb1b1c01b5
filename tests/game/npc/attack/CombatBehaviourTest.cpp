// The combat behaviour over a baked floor: chasing and hitting the nearest target, waiting out the
// cooldown within reach, an NPC that never moves, switching off and on, death and initialisation.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/physics/SphereCollider.h"
#include "game/npc/attack/AttackCBS.h"
#include "game/npc/attack/ChasingCBS.h"
#include "game/npc/attack/CombatBehaviour.h"
#include "game/npc/attack/CombatBehaviourInitiation.h"
#include "game/npc/attack/DeathCBS.h"
#include "game/npc/attack/IdleCBS.h"
#include "game/npc/attack/StaticMovement.h"
#include "tests/game/npc/attack/NpcFixture.h"

using namespace engine;

namespace npctest {
namespace {

class CombatBehaviourTest : public NpcTest {
  protected:
    void SetUp() override {
        NpcTest::SetUp();
        // The floor is baked before a test creates its NPC, since a navigation agent needs a mesh
        // to stand on.
        BakeFloor();
    }
    // The times at which the target lost hit points.
    static std::vector<float>& Hits(CombatTarget* target) {
        // The list is static, so the handler needs no capture and stays valid however long the
        // target lives. It is also shared: another call clears it, and both targets would then
        // write to the same list, so use it for one target per test.
        static std::vector<float> hits;
        hits.clear();
        target->gameObject()->GetComponent<HealthController>()->HealthChangedEvent.Subscribe(
            [](float, float) { hits.push_back(Time::time()); });
        return hits;
    }
};

TEST_F(CombatBehaviourTest, ChasesTheTargetHitsItAndStrikesAgainTheFrameTheCooldownEnds) {
    CombatTarget* target = MakeTarget({0, 0, 6});
    auto* npc = MakeNpc<MyNpc::CombatBehaviour>({0, 0, -8});
    // The values are 100 hit points, speed 6, damage 10, one attack per second and a reach of 1.5.
    // At speed 6 the 14 units to the target take a little over 2 s, which leaves time for at least
    // two hits within the 5 s run.
    npc->Init(Info(100, 6, 10, 1, 1.5f));
    std::vector<float>& hits = Hits(target);

    Engine::Step();
    EXPECT_TRUE(dynamic_cast<MyNpc::IdleCBS*>(npc->States()->currentState()));
    Engine::Step();  // idle looks for the first time
    EXPECT_TRUE(dynamic_cast<MyNpc::ChasingCBS*>(npc->States()->currentState()));
    Run(5);
    ASSERT_GE(hits.size(), 2u) << ViewLog();
    EXPECT_LE(FlatDistance(npc->transform()->position(), {0, 0, 6}), 1.5f + 0.5f);
    // A search limited to position 0 that returns 0 means "starts with". What follows the first
    // attack depends on timing and is left open.
    EXPECT_EQ(ViewLog().rfind("Idle Move Attack Idle", 0), 0u) << ViewLog();
    // Within reach it waits in idle, then hits again one cooldown (1 s) after the previous hit.
    EXPECT_NEAR(hits[1] - hits[0], 1.0f, 1.5f / 60);
    EXPECT_TRUE(dynamic_cast<MyNpc::IdleCBS*>(npc->States()->currentState()));
}

TEST_F(CombatBehaviourTest, AnNpcThatNeverReachesItsTargetNeverAttacks) {
    CombatTarget* target = MakeTarget({0.5f, 0, 0});
    // The target is 0.5 away and the reach is 3, so distance is no obstacle. StaticMovement never
    // counts the target as reached, so the NPC stays in its chase without a hit, although 2 s at
    // five attacks per second would allow several.
    auto* npc = MakeNpc<MyNpc::CombatBehaviour, RecordingView, MyNpc::StaticMovement>({0, 0, 0});
    npc->Init(Info(100, 6, 10, 5, 3));
    Run(2);
    EXPECT_FLOAT_EQ(target->gameObject()->GetComponent<HealthController>()->Hp(), 100);
    EXPECT_EQ(ViewLog(), "Idle Move");
}

TEST_F(CombatBehaviourTest, SwitchingOffStopsEverythingAndSwitchingOnStartsOverFromIdle) {
    MakeTarget({0, 0, 6});
    auto* npc = MakeNpc<MyNpc::CombatBehaviour>({0, 0, -8});
    npc->Init(Info(100, 6, 10, 1, 1.5f));
    // One second at speed 6 covers at most 6 of the 14 units, so the NPC is certain to be under
    // way when it is switched off.
    Run(1);
    ASSERT_TRUE(dynamic_cast<MyNpc::ChasingCBS*>(npc->States()->currentState()));

    npc->Disable();
    EXPECT_EQ(npc->States()->currentState(), nullptr);
    EXPECT_FALSE(npc->gameObject()->GetComponent<NavMeshAgent>()->enabled());
    const Vector3 heldAt = npc->transform()->position();
    Run(1);
    EXPECT_LT(FlatDistance(npc->transform()->position(), heldAt), 0.01f) << "a switched-off NPC stays put";
    EXPECT_TRUE(ViewLog().ends_with("Move Idle")) << ViewLog();

    // The log keeps growing, so it is emptied to let the last check see the restart alone.
    ViewLog().clear();
    npc->Enable();
    // Checked without stepping a frame: Enable itself must enter idle. The chase resumes in the
    // frames after that.
    EXPECT_TRUE(dynamic_cast<MyNpc::IdleCBS*>(npc->States()->currentState()));
    Run(0.1f);
    EXPECT_EQ(ViewLog(), "Idle Move");
}

TEST_F(CombatBehaviourTest, DiesOnceAndIsGoneAfterTheDeathDelayWhateverTheToggleDoes) {
    auto* npc = MakeNpc<MyNpc::CombatBehaviour>({0, 0, 0});
    auto* collider = npc->gameObject()->AddComponent<SphereCollider>();
    npc->Init(Info(30, 6, 10, 1, 1.5f));
    int deaths = 0;
    npc->DeathEvent.Subscribe([&] { ++deaths; });
    Engine::Step();
    ViewLog().clear();

    // The first hit already exceeds the 30 hit points, so the second lands on a dead NPC and must
    // not raise the death event again. The checks below run without a frame in between, so the
    // state, the collider and the view change within the damage call.
    npc->Health()->TakeDamage(50);
    npc->Health()->TakeDamage(50);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(dynamic_cast<MyNpc::DeathCBS*>(npc->States()->currentState()));
    EXPECT_FALSE(collider->enabled());
    EXPECT_EQ(ViewLog(), "Die");

    // Off puts the dead NPC's view to idle; on again does nothing.
    npc->Disable();
    EXPECT_EQ(ViewLog(), "Die Idle");
    npc->Enable();
    Engine::Step();
    EXPECT_EQ(ViewLog(), "Die Idle");
    EXPECT_EQ(npc->States()->currentState(), nullptr);

    // A Ref turns false once its object is destroyed, which a raw pointer could not show. With the
    // single step above, the runs reach about 4.8 s and 5.1 s after death, so the object goes at
    // around 5 s even though the NPC was switched off meanwhile.
    Ref<GameObject> object = npc->gameObject();
    Run(4.8f);
    EXPECT_TRUE(object);
    Run(0.3f);
    EXPECT_FALSE(object);
}

TEST_F(CombatBehaviourTest, OnlyTheFirstInitCounts) {
    auto* npc = MakeNpc<MyNpc::CombatBehaviour>({0, 0, 0});
    MyNpc::CombatNpcInfo* first = Info(40, 2, 7, 3, 2);
    npc->Init(first);
    // Differs from the first info in every value, so a single field taken over from it would show
    // up below.
    npc->Init(Info(90, 9, 1, 1, 9));
    EXPECT_EQ(npc->Info(), first);
    EXPECT_FLOAT_EQ(npc->Health()->MaxHp(), 40);
    EXPECT_FLOAT_EQ(npc->Attack()->Damage(), 7);
    EXPECT_FLOAT_EQ(npc->Attack()->AttackDistance(), 2);
    auto* agent = npc->gameObject()->GetComponent<NavMeshAgent>();
    EXPECT_FLOAT_EQ(agent->speed, 2);
    // The agent stops at 1.8, a little short of the attack distance of 2, so it comes to rest
    // inside its reach and not on the edge.
    EXPECT_FLOAT_EQ(agent->stoppingDistance, 1.8f);
}

TEST_F(CombatBehaviourTest, APlacedNpcIsInitialisedFromItsInfoWhenCreated) {
    GameObject* go = GameObject::Create("Npc");
    // The object stays inactive while it is put together, so its components do not wake before
    // `_info` is set. Activating it then runs the initialisation, and the checks follow without a
    // frame in between.
    go->SetActive(false);
    go->AddComponent<NavMeshAgent>();
    go->AddComponent<HealthController>();
    go->AddComponent<StateController>();
    go->AddComponent<MyNpc::Attack>();
    go->AddComponent<MyNpc::NavigationMovement>();
    go->AddComponent<RecordingView>();
    auto* npc = go->AddComponent<MyNpc::CombatBehaviour>();
    auto* init = go->AddComponent<MyNpc::CombatBehaviourInitiation>();
    init->_info = Info(55, 3, 4, 1, 2);
    go->SetActive(true);
    EXPECT_EQ(npc->Info(), init->_info.get());
    EXPECT_FLOAT_EQ(npc->Health()->Hp(), 55);
}

}  // namespace
}  // namespace npctest
