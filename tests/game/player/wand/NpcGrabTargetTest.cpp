// NPC grab targets over a real floor: the grab makes the body physical and stops the NPC, the release
// lets it fall, and the ground probe's first touch makes it kinematic where it is and restarts the NPC;
// an NPC grabbed again while falling lands in the wand's hold.
#include <gtest/gtest.h>

#include <string>

#include "WandScene.h"
#include "engine/core/Instantiate.h"
#include "engine/log/LogCapture.h"
#include "game/player/wand/HumanWandMe.h"
#include "game/player/wand/NextbotWandMe.h"

namespace {

using engine::Vector3;

class NpcDropTest : public wandtest::WandScene {
  protected:
    void SetUp() override {
        testsupport::AddContent("project.json", R"({"layers": {"0": "Default", "11": "Ground"}})");
        WandScene::SetUp();
        engine::GameObject* floor = Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
        floor->SetLayer(11);
    }

    // An NPC standing on a kinematic body at `position`, probing 0.6 m below its centre for ground.
    template <class Kind>
    Kind* MakeNpc(engine::GameObject* go, Vector3 position) {
        go->SetActive(false);
        go->transform()->SetPosition(position);
        go->AddComponent<engine::BoxCollider>();
        go->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        auto* probe = go->AddComponent<MyPhysicsRaycaster>();
        probe->_rayOrigin = engine::Ref<engine::Transform>(go->transform());
        probe->_layerMask = engine::LayerMask::Of(11);
        probe->_maxDistance = 0.6f;
        auto* kind = go->AddComponent<Kind>();
        go->SetActive(true);
        return kind;
    }

    // Steps until the body is kinematic again; false after 5 s.
    static bool RunUntilLanded(engine::Rigidbody* body) {
        for (int i = 0; i < 300 && !body->isKinematic(); ++i)
            engine::Engine::Step();
        return body->isKinematic();
    }
};

TEST_F(NpcDropTest, AHumanFallsLandsWhereItIsAndOnlyBecomesKinematicAgain) {
    engine::GameObject* go = engine::GameObject::Create("Human");
    auto* npc = MakeNpc<HumanWandMe>(go, {0, 6, 0});
    go->AddComponent<Human>();
    auto* body = npc->Rigidbody();
    npc->OnGrab();
    EXPECT_FALSE(body->isKinematic());
    npc->OnRelease();
    EXPECT_TRUE(npc->IsFreeFall());
    engine::Engine::Steps(10);
    EXPECT_LT(body->position().y, 6) << "falling";
    ASSERT_TRUE(RunUntilLanded(body));
    EXPECT_FALSE(npc->IsFreeFall());
    EXPECT_NEAR(body->position().y, 0.5f, 0.7f) << "its probe reached the floor";
    EXPECT_GT(body->position().y, 0.4f);
}

// The nextbot with the companions its AI needs (no navigation mesh: it stands where it lands).
engine::GameObject* NextbotObject() {
    testsupport::AddContent("templates/Nextbot.template.json", R"({"name": "Nextbot", "active": false,
      "components": [{"type": "PoolEntry"}, {"type": "StateController"}, {"type": "HealthController", "id": "health"},
        {"type": "NextbotAttack", "_attackDamage": 1, "_attackDistance": 1},
        {"type": "ChaserWithHealth", "healthController": {"ref": "health"}}, {"type": "NextbotMovement"},
        {"type": "NavMeshAgent"}, {"type": "DamageHandler"}, {"type": "CombatTarget"},
        {"type": "Nextbot", "_spriteRenderer": {"ref": "sprite"}}],
      "children": [{"name": "Sprite", "components": [{"type": "SpriteRenderer", "id": "sprite"}]}]})");
    return engine::Instantiate(testsupport::Template("templates/Nextbot.template.json"));
}

TEST_F(NpcDropTest, ANextbotStopsWhileHeldAndResumesOnLandingEvenInTheWandsHold) {
    engine::GameObject* go = NextbotObject();
    auto* npc = MakeNpc<NextbotWandMe>(go, {0, 0.5f, 5});
    auto* nextbot = go->GetComponent<Nextbot>();
    auto* body = npc->Rigidbody();
    engine::Engine::Step();
    ASSERT_TRUE(nextbot->IsEnabled());

    wand->TryGrab();
    ASSERT_EQ(wand->GrabbedObject(), npc);
    EXPECT_FALSE(nextbot->IsEnabled());
    camera->transform()->SetPosition({0, 5, 0});
    engine::Engine::Steps(60);
    ASSERT_GT(body->position().y, 3) << "lifted by the wand";
    wand->Release();
    engine::Engine::Steps(5);
    EXPECT_FALSE(nextbot->IsEnabled()) << "still falling";
    wand->TryGrab();
    ASSERT_EQ(wand->GrabbedObject(), npc) << "caught again in mid-air";
    camera->transform()->SetPosition({0, 0.5f, 0});
    ASSERT_TRUE(RunUntilLanded(body)) << "dragged down onto the floor while held";
    EXPECT_TRUE(nextbot->IsEnabled()) << "resumes at once";
    const Vector3 landed = body->position();
    camera->transform()->SetPosition({0, 4, 0});
    engine::Engine::Steps(30);
    EXPECT_LT((body->position() - landed).magnitude(), 1e-3f) << "the wand no longer moves it";
    EXPECT_EQ(wand->GrabbedObject(), npc);
}

TEST_F(NpcDropTest, AMissingProbeOrNpcIsReportedOnce) {
    engine::LogCapture logs;
    engine::GameObject* go = engine::GameObject::Create("Bare");
    go->AddComponent<engine::Rigidbody>();
    auto* npc = go->AddComponent<NextbotWandMe>();
    npc->OnGrab();
    npc->OnRelease();
    npc->OnGrab();
    engine::Engine::Steps(3);
    EXPECT_EQ(logs.Count(engine::LogLevel::Error, "no Nextbot on the object"), 1);
    EXPECT_EQ(logs.Count(engine::LogLevel::Error, "no MyPhysicsRaycaster"), 1);
}

}  // namespace
