// Nextbots over a baked navigation mesh: the chase and the touch hits, the first life's hit points and the
// reused ones, death (tipping, the bus event, the chaser leaving, the return to the pool), the toggle,
// reach, targets switched off, the spawners' counts and speeds, and bad spawner content.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NpcArena.h"
#include "engine/content/ContentDatabase.h"
#include "engine/core/Instantiate.h"
#include "engine/log/LogCapture.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/core/combat/CombatTargetsHolder.h"
#include "game/core/events/EventManager.h"
#include "game/npc/nextbot/AttackNextbotState.h"
#include "game/npc/nextbot/ChasingNextbotState.h"
#include "game/npc/nextbot/DeadNextbotState.h"
#include "game/npc/nextbot/IdleNextbotState.h"
#include "game/npc/nextbot/Nextbot.h"
#include "game/npc/nextbot/NextbotSpawner.h"
#include "game/npc/nextbot/SimpleNextbotSpawner.h"

using namespace engine;
using npctest::Hp;
using npctest::In;
using npctest::MakeTarget;
using npctest::RunFor;
using npctest::RunUntil;

namespace {

// Drives nextbots through their life in a baked level and reads the outcome from their state
// machine, hit points, agent and target. A nextbot is taken from the pool and started by Init,
// idles, chases and attacks, and after Kill stays in the scene for about 2.5 s before the pool has
// it back. Tests that reuse one wait 2.6 s for that. Its hit points change on its first frame, so
// a step has to pass before they are final. The template below ties the nextbot to its child's
// renderer through the id "sprite".
const std::string kNextbotTemplate = npctest::ChaserTemplate(
    "Nextbot", "NextbotAttack", "NextbotMovement",
    R"({"type": "Nextbot", "_spriteRenderer": {"ref": "sprite"}, "_deathEvent": {"asset": "data/NextbotDied.asset.json"}})",
    R"({"name": "Sprite", "components": [{"type": "SpriteRenderer", "id": "sprite"}]})");

class NextbotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The event and the template are registered before the level is made, because the pool
        // built there looks the template up by its path and the template refers to the event.
        testsupport::AddContent("data/NextbotDied.asset.json",
                                R"({"type": "EventInfo", "_id": "nextbot_died"})");
        testsupport::AddContent("data/Tall.asset.json", R"({"type": "NextbotInfo", "_maxHp": 250})");
        testsupport::AddContent("templates/Nextbot.template.json", kNextbotTemplate);
        npctest::MakeLevel(PoolType::Nextbot, "templates/Nextbot.template.json");
        std::string error;
        // The cast gives null both for an asset that is not found and for one of another type, and
        // the assertion then stops the test before anything spawns with it.
        tall_ = dynamic_cast<NextbotInfo*>(ContentDatabase::FindAsset("data/Tall.asset.json", error));
        ASSERT_TRUE(tall_) << error;
    }

    Nextbot* Spawn(Vector3 at, float speed = Nextbot::kBaseSpeed) {
        return npctest::Spawn<Nextbot>(PoolType::Nextbot, at, tall_, speed);
    }

    // Finds active nextbots, which includes a dead one that is still tipping over or lying. Those
    // back in the pool are not found.
    static std::vector<Nextbot*> Alive() { return FindObjectsByType<Nextbot>(); }

    NextbotInfo* tall_ = nullptr;
};

TEST_F(NextbotTest, ChasesOverTheMeshAndHitsEverySecondFrameWithinReach) {
    CombatTarget* player = MakeTarget({8, 0, 3});
    Nextbot* nextbot = Spawn({-8, 0, -3});
    // The two start about 17.1 m apart. At 3.5 m/s the nextbot needs between 4 and 5 s to come
    // within reach, so 10 s leaves ample room.
    ASSERT_TRUE(RunUntil([&] { return Hp(player) < 1000; }, 10));
    const Vector3 at = nextbot->transform()->position();
    EXPECT_LE(Vector3::Distance(at, player->Position()), 1 + player->GetRadius() + 1e-3f);
    EXPECT_EQ(player->chaserCount(), 1) << "the nextbot's chaser is listed on its target";

    const float before = Hp(player);
    // A hit takes 1 hit point, so 10 lost in 20 frames means one hit every second frame.
    Engine::Steps(20);
    EXPECT_FLOAT_EQ(before - Hp(player), 10) << "no cooldown: one hit per pass through idle and chasing";
}

// Init applies the kind's 250 hit points, then the object's very first frame replaces them. A
// pooled object has that frame behind it when it is reused, so from the second life on the 250
// stay.
TEST_F(NextbotTest, FirstLifeHasFirstFrameHitPointsAndLaterLivesTheKinds) {
    Nextbot* nextbot = Spawn({0, 0, 0});
    EXPECT_FLOAT_EQ(nextbot->Health()->MaxHp(), 250);
    Engine::Step();
    EXPECT_FLOAT_EQ(nextbot->Health()->MaxHp(), Nextbot::kFirstFrameHp) << "the first frame follows Init";

    nextbot->Health()->Kill();
    // Tipping takes about half a second and lying 2 s, so 2.6 s is just past the return to the
    // pool.
    RunFor(2.6f);
    ASSERT_FALSE(nextbot->gameObject()->activeSelf()) << "back in the pool";

    Nextbot* again = Spawn({2, 0, 2});
    ASSERT_EQ(again, nextbot) << "the pool hands the same object out";
    Engine::Step();
    EXPECT_FLOAT_EQ(again->Health()->MaxHp(), 250);
    EXPECT_FLOAT_EQ(again->Health()->Hp(), 250);
    EXPECT_FALSE(again->Health()->IsDeath());
    EXPECT_TRUE(In<IdleNextbotState>(again));
    EXPECT_LT(Quaternion::Angle(again->_spriteRenderer->transform()->rotation(), Quaternion::identity()),
              1e-3f)
        << "the sprite stands up again";
    EXPECT_EQ(CombatTargetsHolder::GetCount(false), 1) << "its combat target counts as alive again";
}

TEST_F(NextbotTest, DeathTipsTheSpriteAnnouncesItAndReturnsToThePool) {
    CombatTarget* player = MakeTarget({6, 0, 0});
    Nextbot* nextbot = Spawn({-6, 0, 0});
    // Waits for the chaser to be listed, so that the count of 0 after the death shows a removal
    // and not a chase that never began.
    ASSERT_TRUE(RunUntil([&] { return player->chaserCount() == 1; }, 3));
    std::vector<std::string> sent;
    EventManager::GlobalSendEvent.Subscribe([&](EventInfo* e, Object*) { sent.push_back(e->Id()); });
    Transform* sprite = nextbot->_spriteRenderer->transform();
    // Taken before the death, because tipping changes the pitch to -89 degrees and keeps the other
    // two angles.
    const Vector3 standing = sprite->eulerAngles();
    GameObject* leftover = GameObject::Create("Blood");
    leftover->transform()->SetParent(sprite, false);
    // A Ref tests false once its object is destroyed, which the raw pointer could not tell.
    Ref<GameObject> leftoverRef = leftover;

    // No frame is stepped before the checks that follow, so Kill itself must change the state,
    // switch off the collider and agent, send the event and release the target.
    nextbot->Health()->Kill();
    EXPECT_TRUE(In<DeadNextbotState>(nextbot));
    EXPECT_FALSE(nextbot->GetComponent<Collider>()->enabled());
    EXPECT_FALSE(nextbot->GetComponent<NavMeshAgent>()->enabled());
    EXPECT_EQ(sent, std::vector<std::string>{"nextbot_died"});
    EXPECT_EQ(player->chaserCount(), 0) << "the chaser follows its health";
    EXPECT_EQ(CombatTargetsHolder::GetCount(false), 0);

    RunFor(0.55f);
    EXPECT_LT(Quaternion::Angle(sprite->rotation(), Quaternion::Euler({-89, standing.y, standing.z})), 0.5f);
    // Brings the time since the death to 2.35 s, shortly before the end of the 2 s on the ground;
    // the next 0.25 s go past it.
    RunFor(1.8f);
    EXPECT_TRUE(nextbot->gameObject()->activeSelf()) << "lying for 2 s";
    RunFor(0.25f);
    EXPECT_FALSE(nextbot->gameObject()->activeSelf());
    EXPECT_TRUE(In<DeadNextbotState>(nextbot)) << "dead until the next Init";

    // The pool gives out the nextbot that died above, so this Init is the revive that has to clear
    // its sprite.
    Spawn({0, 0, 0});
    Engine::Step();
    EXPECT_FALSE(leftoverRef) << "a revive clears what was left on the sprite";
}

TEST_F(NextbotTest, ToggleStopsTheAiAtOnceAndRestartsItFromIdle) {
    MakeTarget({6, 0, 0});
    Nextbot* nextbot = Spawn({-6, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return In<ChasingNextbotState>(nextbot); }, 1));
    Engine::Steps(10);
    GameObject* wand = GameObject::Create("Wand");
    auto* agent = nextbot->GetComponent<NavMeshAgent>();

    nextbot->Disable(wand->transform());
    EXPECT_EQ(nextbot->States()->currentState(), nullptr);
    EXPECT_FALSE(agent->enabled());
    // At 3.5 m/s a nextbot that kept running would cover 1.75 m in the next 30 frames, far beyond
    // the tolerance.
    const Vector3 held = nextbot->transform()->position();
    Engine::Steps(30);
    EXPECT_LT(Vector3::Distance(nextbot->transform()->position(), held), 1e-3f);
    EXPECT_EQ(nextbot->States()->currentState(), nullptr) << "switched off, it has no state";

    nextbot->Enable(wand->transform());
    EXPECT_TRUE(In<IdleNextbotState>(nextbot));
    // Enabling puts it in idle at once; finding the target and changing to the chase takes frames.
    Engine::Steps(2);
    EXPECT_TRUE(In<ChasingNextbotState>(nextbot));

    nextbot->Health()->Kill();
    // For a living nextbot Disable leaves no state at all. A dead one has to keep its dead state,
    // and Enable must not bring it back to idle.
    nextbot->Disable(wand->transform());
    EXPECT_TRUE(In<DeadNextbotState>(nextbot)) << "toggle changes of a dead nextbot change nothing";
    nextbot->Enable(wand->transform());
    EXPECT_TRUE(In<DeadNextbotState>(nextbot));
}

TEST_F(NextbotTest, ReachIsTheAttackDistancePlusTheTargetsRadius) {
    struct Row {
        const char* name;
        float beyond;  // past attack distance + radius
        bool hit;
    };
    const Row rows[] = {{"exactly at reach", 0, true}, {"just beyond reach", 0.05f, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Nextbot* nextbot = Spawn({0, 0, 0}, 0);  // it stands still
        // The target is placed relative to where the nextbot really stands after the spawn, since
        // the second row misses by just 5 cm.
        const Vector3 at = nextbot->transform()->position();
        // 1.5 is the template's attack distance of 1 plus a target radius of 0.5, so the rows put
        // the target at 1.5 m and 1.55 m.
        CombatTarget* player = MakeTarget(at + Vector3{1.5f + row.beyond, 0, 0});
        Engine::Steps(5);
        EXPECT_EQ(Hp(player) < 1000, row.hit);
        // The target goes first and the nextbot is then sent back to the pool, so the next row
        // starts with neither of them in the scene.
        DestroyImmediate(player->gameObject());
        nextbot->Health()->Kill();
        RunFor(2.6f);
    }
}

TEST_F(NextbotTest, TargetSwitchedOffSendsItsChasersBackToIdle) {
    CombatTarget* player = MakeTarget({10, 0, 0});
    // Speed 0 holds it 20 m from the target, so it stays in the chase and cannot slip into an
    // attack while the test looks.
    Nextbot* nextbot = Spawn({-10, 0, 0}, 0);
    ASSERT_TRUE(RunUntil(
        [&] {
            // The cast gives null in other states, so the condition holds only while it is chasing
            // this very target.
            auto* chasing = dynamic_cast<ChasingNextbotState*>(nextbot->States()->currentState());
            return chasing && chasing->ChasingTarget() == player;
        },
        1));
    GameObject* pause = GameObject::Create("Pause");

    player->Disable(pause->transform());
    Engine::Step();
    EXPECT_TRUE(In<IdleNextbotState>(nextbot));
    Engine::Steps(10);
    EXPECT_TRUE(In<IdleNextbotState>(nextbot)) << "idle nextbots do not find a target that is off";

    player->Enable(pause->transform());
    Engine::Step();
    EXPECT_TRUE(In<ChasingNextbotState>(nextbot));
}

TEST_F(NextbotTest, SpawnerKeepsTheEnemySideFullAtItsSpeed) {
    struct Row {
        float speedMultiply;
        float keptMultiply;
        float agentSpeed;
    };
    // The agent's speed is the multiplier times 3.5, so 2 gives 7. Zero and negative multipliers
    // are replaced by 1 in the spawner's own field, which is why the field is checked too.
    const Row rows[] = {{2, 2, 7}, {0, 1, 3.5f}, {-3, 1, 3.5f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.speedMultiply);
        GameObject* go = GameObject::Create("Spawner");
        go->SetActive(false);
        auto* spawner = go->AddComponent<NextbotSpawner>();
        GameObject* point = GameObject::Create("Point");
        point->transform()->SetPosition({5, 0, 5});
        spawner->_spawnPoints = {Ref<Transform>(point->transform())};
        spawner->_nextbotInfos = {Ref<NextbotInfo>(tall_)};
        spawner->_targetCount = 2;
        spawner->_speedMultiply = row.speedMultiply;
        go->SetActive(true);

        Engine::Steps(3);
        const std::vector<Nextbot*> alive = Alive();
        ASSERT_EQ(alive.size(), 2u);
        EXPECT_FLOAT_EQ(spawner->_speedMultiply, row.keptMultiply);
        for (Nextbot* n : alive)
            EXPECT_FLOAT_EQ(n->GetComponent<NavMeshAgent>()->speed, row.agentSpeed);

        // Death takes the nextbot off the enemy count at once, so the side drops to 1 of 2 and the
        // spawner fills the gap. The 3 found are the survivor, the dead one and its replacement.
        alive[0]->Health()->Kill();
        Engine::Step();
        EXPECT_EQ(Alive().size(), 3u) << "a replacement comes while the dead one still tips over";
        // The spawner must go before the rest are killed, or it would keep replacing them and the
        // next row would not start from an empty level.
        DestroyImmediate(go);
        Engine::Step();  // the replacement's first frame, after which it can die
        for (Nextbot* n : Alive())
            n->Health()->Kill();
        RunFor(2.6f);
    }
}

TEST_F(NextbotTest, SimpleSpawnerSpawnsAGroupAtTheBaseSpeed) {
    GameObject* go = GameObject::Create("Car alarm");
    auto* spawner = go->AddComponent<SimpleNextbotSpawner>();
    GameObject* point = GameObject::Create("Point");
    point->transform()->SetPosition({-4, 0, 4});
    spawner->_spawnPoints = {Ref<Transform>(point->transform())};
    spawner->_nextbotInfos = {Ref<NextbotInfo>(tall_)};
    // The group is there when the call returns; no frame is stepped before it is counted.
    spawner->SpawnRandom(3);
    const std::vector<Nextbot*> alive = Alive();
    ASSERT_EQ(alive.size(), 3u);
    for (Nextbot* n : alive) {
        EXPECT_FLOAT_EQ(n->GetComponent<NavMeshAgent>()->speed, Nextbot::kBaseSpeed);
        // Height is left out, as the point's y of 0 need not match the height at which an agent
        // stands on the mesh.
        EXPECT_LT(npctest::FlatDistance(n->transform()->position(), {-4, 0, 4}), 0.1f);
    }
}

TEST_F(NextbotTest, SpawnersWithAnEmptyListReportItAndSpawnNothing) {
    struct Row {
        const char* name;
        bool noPoints;
        const char* reported;
    };
    const Row rows[] = {{"no spawn points", true, "_spawnPoints is empty"},
                        {"no kinds", false, "_nextbotInfos is empty"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GameObject* point = GameObject::Create("Point");
        std::vector<Ref<Transform>> points;
        std::vector<Ref<NextbotInfo>> infos;
        // Exactly one of the two lists stays empty in each row, so the error can be traced to that
        // list.
        if (!row.noPoints) points.emplace_back(point->transform());
        if (row.noPoints) infos.emplace_back(tall_);

        GameObject* go = GameObject::Create("Spawners");
        go->SetActive(false);
        auto* spawner = go->AddComponent<NextbotSpawner>();
        spawner->_targetCount = 3;
        spawner->_spawnPoints = points;
        spawner->_nextbotInfos = infos;
        auto* simple = go->AddComponent<SimpleNextbotSpawner>();
        simple->_spawnPoints = points;
        simple->_nextbotInfos = infos;
        LogCapture logs;
        go->SetActive(true);
        Engine::Steps(5);
        // Both spawners share the object, yet one report is expected: the simple one stays quiet
        // until it is asked to spawn.
        EXPECT_EQ(logs.Count(LogLevel::Error, row.reported), 1) << "reported once, not every frame";
        // Asking for two nextbots adds a single report, so the list is checked per call and not
        // per nextbot.
        simple->SpawnRandom(2);
        EXPECT_EQ(logs.Count(LogLevel::Error, row.reported), 2);
        EXPECT_TRUE(Alive().empty());
        DestroyImmediate(go);
    }
}

// The attack component runs here without a nextbot around it. The end event has to come even
// without a target, since whoever waits for the attack to finish would otherwise wait forever.
TEST_F(NextbotTest, AttackEndsWhetherOrNotItsTargetIsThere) {
    GameObject* go = GameObject::Create("Attacker");
    auto* attack = go->AddComponent<NextbotAttack>();
    attack->_attackDamage = 7;
    int ends = 0;
    attack->AttackEndEvent.Subscribe([&] { ++ends; });
    CombatTarget* player = MakeTarget({0, 0, 0});
    CombatTarget* other = MakeTarget({1, 0, 0});
    Engine::Step();  // damage handlers take hits from their first frame on

    attack->AttackTarget(nullptr);
    EXPECT_EQ(ends, 1) << "a missing target takes no damage but the attack ends";
    attack->SetAttackTarget(player);
    // Clearing with a target that is not the held one must change nothing, so a late call about an
    // old target cannot drop the current one.
    attack->UnSetAttackTarget(other);
    EXPECT_EQ(attack->CurrentAttackTarget(), player) << "only the held target is cleared";
    attack->AttackCurrentTarget();
    // One hit of 7 from the target's 1000 leaves 993; the earlier attack on null took nothing.
    EXPECT_FLOAT_EQ(Hp(player), 993);
    EXPECT_EQ(ends, 2);
    attack->UnSetAttackTarget(player);
    EXPECT_EQ(attack->CurrentAttackTarget(), nullptr);
}

}  // namespace
