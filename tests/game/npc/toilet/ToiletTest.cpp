// Toilets over a baked navigation mesh: one life each (100 hit points, then a wreck, an explosion and
// destruction), the spawner's replacements, the head shown per kind, the wand's stop and restart, targets
// switched off, and the wreck's burst.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/ContentDatabase.h"
#include "engine/core/Instantiate.h"
#include "engine/log/LogCapture.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/pool/PoolEntry.h"
#include "game/npc/toilet/ChasingToiletState.h"
#include "game/npc/toilet/IdleToiletState.h"
#include "game/npc/toilet/Toilet.h"
#include "game/npc/toilet/ToiletCrashed.h"
#include "game/npc/toilet/ToiletsSpawner.h"
#include "tests/game/npc/nextbot/NpcArena.h"

using namespace engine;
using npctest::Hp;
using npctest::In;
using npctest::MakeTarget;
using npctest::RunFor;
using npctest::RunUntil;

namespace {

// Head A starts switched off and head B on. The row with an index outside heads expects both off,
// so it also shows that Init hides a head which the template left visible.
const std::string kToiletTemplate = npctest::ChaserTemplate(
    "Toilet", "ToiletAttack", "ToiletMovement",
    R"({"type": "Toilet", "heads": [{"ref": "headA"}, {"ref": "headB"}],
   "explosionFX": {"template": "templates/Boom.template.json"},
   "toiletCrashed": {"template": "templates/Wreck.template.json"}})",
    R"({"id": "headA", "name": "HeadA", "active": false}, {"id": "headB", "name": "HeadB"})");

// The lid sits at x = 1 and the seat at x = -1, so a push away from the wreck's centre gives them
// x velocities of opposite sign. The burst test reads those signs. partsRb reaches the two bodies
// through the ids set on the children.
const char* kWreckTemplate = R"({"name": "Wreck", "components": [
  {"type": "ToiletCrashed", "partsRb": [{"ref": "lid"}, {"ref": "seat"}]}],
 "children": [
  {"name": "Lid", "position": [1, 0.5, 0], "components": [{"type": "Rigidbody", "id": "lid"}, {"type": "BoxCollider"}]},
  {"name": "Seat", "position": [-1, 0.5, 0], "components": [{"type": "Rigidbody", "id": "seat"}, {"type": "BoxCollider"}]}]})";

class ToiletTest : public ::testing::Test {
  protected:
    // Content goes in before it is looked up by path: the templates before the level is made, the
    // asset before FindAsset. The kind's 250 hit points differ from the first frame value the
    // toilets are expected to have, so the spawner test can tell which of the two was used.
    void SetUp() override {
        testsupport::AddContent("data/Plunger.asset.json",
                                R"({"type": "ToiletInfo", "_visualIndex": 1, "_maxHp": 250})");
        testsupport::AddContent("templates/Boom.template.json",
                                R"({"name": "Boom", "components": [{"type": "ParticleSystem"}]})");
        testsupport::AddContent("templates/Wreck.template.json", kWreckTemplate);
        testsupport::AddContent("templates/Toilet.template.json", kToiletTemplate);
        npctest::MakeLevel(PoolType::Toilet, "templates/Toilet.template.json");
        std::string error;
        // The cast gives null both when the asset is not found and when it is of another type, so
        // the one assertion after it covers both.
        plunger_ = dynamic_cast<ToiletInfo*>(ContentDatabase::FindAsset("data/Plunger.asset.json", error));
        ASSERT_TRUE(plunger_) << error;
    }

    // A null info stands for plunger_, since a default argument cannot name a non-static member.
    Toilet* Spawn(Vector3 at, float speed = Toilet::kBaseSpeed, ToiletInfo* info = nullptr) {
        return npctest::Spawn<Toilet>(PoolType::Toilet, at, info ? info : plunger_, speed);
    }

    // Gives null in another state, and also after StopBehaviour, when there is no current state.
    // Callers test In<ChasingToiletState> first, before they use the result.
    static ChasingToiletState* Chasing(Toilet* toilet) {
        return dynamic_cast<ChasingToiletState*>(toilet->States()->currentState());
    }

    ToiletInfo* plunger_ = nullptr;
};

TEST_F(ToiletTest, SpawnerKeepsTheCountAndEveryToiletLivesOnceWithFirstFrameHitPoints) {
    GameObject* go = GameObject::Create("Spawner");
    // The spawner stays inactive while its fields are filled in, so its first active frame finds
    // the point, the kind and the count already set. Both toilets share the one point.
    go->SetActive(false);
    auto* spawner = go->AddComponent<ToiletsSpawner>();
    GameObject* point = GameObject::Create("Point");
    point->transform()->SetPosition({3, 0, -3});
    spawner->_spawnPoints = {Ref<Transform>(point->transform())};
    spawner->_toiletInfos = {Ref<ToiletInfo>(plunger_)};
    spawner->_targetCount = 2;
    // Zero is not kept: the spawner turns it into 1, as checked below, so the toilets move at
    // kBaseSpeed times 1 instead of standing still.
    spawner->_speedMultiply = 0;
    go->SetActive(true);
    Engine::Steps(3);

    std::vector<Toilet*> toilets = FindObjectsByType<Toilet>();
    ASSERT_EQ(toilets.size(), 2u);
    EXPECT_FLOAT_EQ(spawner->_speedMultiply, 1);
    for (Toilet* t : toilets) {
        EXPECT_FLOAT_EQ(t->Health()->MaxHp(), Toilet::kFirstFrameHp) << "whatever the kind's hit points";
        EXPECT_FLOAT_EQ(t->GetComponent<NavMeshAgent>()->speed, Toilet::kBaseSpeed);
    }

    // A Ref tests false once its object is destroyed, which a raw pointer cannot show. The
    // position is copied before the kill because the transform goes with the toilet.
    Ref<Toilet> dead = toilets[0];
    const Vector3 at = dead->transform()->position();
    dead->Health()->Kill();
    EXPECT_TRUE(dead) << "gone at the end of the frame";
    Engine::Step();
    EXPECT_FALSE(dead);
    // Boom is the only template here with a ParticleSystem and Wreck the only one with a
    // ToiletCrashed, so one of each means the death left exactly one explosion and one wreck.
    std::vector<ToiletCrashed*> wrecks = FindObjectsByType<ToiletCrashed>();
    std::vector<ParticleSystem*> booms = FindObjectsByType<ParticleSystem>();
    ASSERT_EQ(wrecks.size(), 1u);
    ASSERT_EQ(booms.size(), 1u);
    EXPECT_LT(Vector3::Distance(wrecks[0]->transform()->position(), at), 1e-4f);
    EXPECT_LT(Vector3::Distance(booms[0]->transform()->position(), at), 1e-4f);

    // The list is fetched again because the old one still holds the pointer to the destroyed
    // toilet.
    toilets = FindObjectsByType<Toilet>();
    ASSERT_EQ(toilets.size(), 2u) << "a replacement at the next step";
    EXPECT_TRUE(toilets[0] != dead.get() && toilets[1] != dead.get());
}

TEST_F(ToiletTest, InitShowsTheKindsHeadOnly) {
    testsupport::AddContent("data/Missing.asset.json", R"({"type": "ToiletInfo", "_visualIndex": 5})");
    std::string error;
    auto* missing = dynamic_cast<ToiletInfo*>(ContentDatabase::FindAsset("data/Missing.asset.json", error));
    ASSERT_TRUE(missing);
    struct Row {
        ToiletInfo* info;
        bool headA, headB, error;
    };
    // Index 1 picks the second head and logs nothing. Index 5 is past the two entries, so no head
    // is shown and the error is logged.
    const Row rows[] = {{plunger_, false, true, false}, {missing, false, false, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.info->_visualIndex);
        // The capture lives for one row, so an error logged in one row cannot satisfy or spoil the
        // check in the other.
        LogCapture logs;
        Toilet* toilet = Spawn({0, 0, 0}, Toilet::kBaseSpeed, row.info);
        EXPECT_EQ(toilet->heads[0]->activeSelf(), row.headA);
        EXPECT_EQ(toilet->heads[1]->activeSelf(), row.headB);
        EXPECT_EQ(logs.Has(LogLevel::Error, "_visualIndex 5 names no entry of heads (2 entries)"), row.error);
        EXPECT_TRUE(In<IdleToiletState>(toilet)) << "the rest of Init still runs";
        DestroyImmediate(toilet->gameObject());
    }
}

// Stopping leaves the state machine without a state and the agent disabled. Resetting enters the
// idle state at once, and within two steps idle has passed on to chasing with the agent enabled
// again.
TEST_F(ToiletTest, WandStopsItInPlaceAndItsLandingRestartsItFromIdle) {
    MakeTarget({8, 0, 0});
    Toilet* toilet = Spawn({-8, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return In<ChasingToiletState>(toilet); }, 1));
    Engine::Steps(10);

    toilet->StopBehaviour();
    EXPECT_EQ(toilet->States()->currentState(), nullptr);
    EXPECT_FALSE(toilet->GetComponent<NavMeshAgent>()->enabled());
    const Vector3 held = toilet->transform()->position();
    Engine::Steps(30);
    EXPECT_LT(Vector3::Distance(toilet->transform()->position(), held), 1e-3f);

    toilet->ResetBehaviour();
    EXPECT_TRUE(In<IdleToiletState>(toilet));
    Engine::Steps(2);
    EXPECT_TRUE(In<ChasingToiletState>(toilet));
    EXPECT_TRUE(toilet->GetComponent<NavMeshAgent>()->enabled());
}

// The target is disabled only after the chase has picked it, so this covers holding on to a target
// and not finding one. The loss of hit points shows that the toilet still walked up to it and hit
// it.
TEST_F(ToiletTest, KeepsChasingAndHittingATargetSwitchedOff) {
    CombatTarget* player = MakeTarget({6, 0, 0});
    Toilet* toilet = Spawn({-6, 0, 0});
    ASSERT_TRUE(
        RunUntil([&] { return In<ChasingToiletState>(toilet) && Chasing(toilet)->ChasingTarget(); }, 1));
    GameObject* pause = GameObject::Create("Pause");
    player->Disable(pause->transform());
    ASSERT_TRUE(RunUntil([&] { return Hp(player) < 1000; }, 10)) << "a held target stays the target";
}

TEST_F(ToiletTest, WreckBurstsApartAndIsGoneAfterFiveSeconds) {
    Ref<GameObject> wreck = Instantiate(testsupport::Template("templates/Wreck.template.json"),
                                        Vector3{0, 5, 0}, Quaternion::identity());
    std::vector<Rigidbody*> parts = wreck->GetComponentsInChildren<Rigidbody>();
    ASSERT_EQ(parts.size(), 2u);
    // Without gravity the burst alone moves the parts, and they cannot fall out of reach during
    // the five seconds.
    for (Rigidbody* rb : parts)
        rb->SetUseGravity(false);
    RunFor(0.1f);
    EXPECT_GT(parts[0]->velocity().x, 1) << "the lid flies away from the centre";
    EXPECT_LT(parts[1]->velocity().x, -1) << "and the seat the other way";
    // The checks close in on the lifetime from both sides: at 0.1 + 4.8 = 4.9 s the wreck still
    // exists, at 5.1 s it is gone.
    RunFor(4.8f);
    EXPECT_TRUE(wreck);
    RunFor(0.2f);
    EXPECT_FALSE(wreck);
}

}  // namespace
