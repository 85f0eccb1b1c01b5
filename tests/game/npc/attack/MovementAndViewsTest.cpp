// NPC movement on the navigation mesh and the three views: flat turning, stopping a switched-off agent,
// reach with the target's radius, random points, the fighter's pose bools, the nextbot's fall and the
// toilet's explosion.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/anim/Animator.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "game/npc/attack/FighterView.h"
#include "game/npc/attack/NavigationMovement.h"
#include "game/npc/attack/NextbotView.h"
#include "game/npc/attack/ToiletView.h"
#include "game/npc/toilet/ToiletCrashed.h"
#include "tests/game/npc/attack/NpcFixture.h"

using namespace engine;

namespace npctest {
namespace {

class MovementTest : public NpcTest {
  protected:
    // The agent is created at the origin after the floor is baked, so it starts on the mesh. Tests
    // that need another place move the transform themselves.
    void SetUp() override {
        NpcTest::SetUp();
        BakeFloor();
        GameObject* go = GameObject::Create("Npc");
        agent = go->AddComponent<NavMeshAgent>();
        movement = go->AddComponent<MyNpc::NavigationMovement>();
    }
    NavMeshAgent* agent = nullptr;
    MyNpc::NavigationMovement* movement = nullptr;
};

// The rows share one NPC and run in order: the last two expect the heading left by "below", so
// moving them breaks the test. Height is dropped before turning: {-2, -3, 2} becomes {-2, 0, 2},
// which normalises to about {-0.71, 0, 0.71}. When nothing remains on the flat, as straight above,
// there is no direction to face and the old heading stays.
TEST_F(MovementTest, RotateToTurnsOnlyAboutTheVerticalAxis) {
    struct Row {
        const char* name;
        Vector3 target;
        Vector3 forward;
    } rows[] = {
        {"level", {5, 0, 0}, {1, 0, 0}},
        {"far above", {0, 50, -1}, {0, 0, -1}},
        {"below", {-2, -3, 2}, Vector3{-1, 0, 1}.normalized()},
        {"straight above keeps the heading", {0, 4, 0}, Vector3{-1, 0, 1}.normalized()},
        {"its own position keeps the heading", {0, 0, 0}, Vector3{-1, 0, 1}.normalized()},
    };
    for (const Row& row : rows) {
        movement->RotateTo(row.target);
        EXPECT_NEAR(Vector3::Distance(movement->transform()->forward(), row.forward), 0, 1e-4f) << row.name;
    }
}

TEST_F(MovementTest, StopLeavesASwitchedOffAgentAloneAndANewTargetSwitchesItOn) {
    movement->Disable();
    movement->Stop();
    // Stop must not touch the agent while it is disabled, so the flag still has its initial value.
    // The same call sets it further down, once SetTarget has enabled the agent again.
    EXPECT_FALSE(agent->isStopped);
    movement->SetTarget({0, 0, 5});
    EXPECT_TRUE(agent->enabled());
    Run(0.5f);
    movement->Stop();
    EXPECT_TRUE(agent->isStopped);
    // The target is the same as before, yet the call has to clear the stop; skipping it as
    // unchanged would leave the NPC standing.
    movement->SetTarget({0, 0, 5});
    EXPECT_FALSE(agent->isStopped);
    Run(4);
    EXPECT_LT(FlatDistance(movement->transform()->position(), {0, 0, 5}), 0.2f);
    EXPECT_TRUE(movement->CanReachCurrentTarget());
}

TEST_F(MovementTest, ATargetIsReachedWithinTheDistancePlusItsRadius) {
    // At distance 2.5 with radius 0.5 the near edge is exactly 2.0 away. That limit is inclusive,
    // so 2.0 reaches it and 1.99 does not. A null target counts as not reached, however large the
    // distance.
    CombatTarget* target = MakeTarget({0, 0, 2.5f}, true, 100, 0.5f);
    EXPECT_TRUE(movement->IsTargetReached(target, 2.0f));
    EXPECT_FALSE(movement->IsTargetReached(target, 1.99f));
    EXPECT_FALSE(movement->IsTargetReached(Vector3{0, 0, 2.5f}, 2.0f)) << "a point has no radius";
    EXPECT_FALSE(movement->IsTargetReached(nullptr, 100));
}

TEST_F(MovementTest, RandomPointsLieOnTheMeshNearTheNpc) {
    // The NPC is raised by 0.3 so that a point merely copying its height would fail the check
    // below, which accepts 0.2 around the floor. The points are random, hence the twenty draws.
    movement->transform()->SetPosition({0, 0.3f, 0});
    for (int i = 0; i < 20; ++i) {
        const Vector3 p = movement->GetRandomPoint(4);
        EXPECT_LE(FlatDistance(p, {0, 0, 0}), 4.01f);
        EXPECT_NEAR(p.y, 0, 0.2f);
    }
    // Far off the mesh the unsampled point comes back, at the NPC's own height.
    movement->transform()->SetPosition({100, 7, 100});
    const Vector3 p = movement->GetRandomPoint(2);
    EXPECT_LE(FlatDistance(p, {100, 0, 100}), 2.01f);
    EXPECT_FLOAT_EQ(p.y, 7);
}

class ViewTest : public NpcTest {};

TEST_F(ViewTest, AFighterHoldsExactlyOnePoseAndAnAttackClearsThemAll) {
    auto controller = std::make_shared<AnimatorController>();
    // These four bools are the poses that must exclude one another. The single state has no
    // transitions, because the test reads back parameters and does not play an animation.
    for (const char* name : {"Idle", "Move", "CombatIdle", "Death"})
        controller->parameters.push_back({name, AnimatorParameterType::Bool});
    controller->parameters.push_back({"Attack", AnimatorParameterType::Trigger});
    controller->parameters.push_back({"AttackID", AnimatorParameterType::Int});
    AnimatorLayer layer;
    layer.name = "Base";
    layer.states.push_back(AnimatorState{});
    layer.states[0].name = "Pose";
    controller->layers.push_back(layer);
    // Finalize returns the problems it found, so an empty result means the controller is usable.
    ASSERT_TRUE(controller->Finalize().empty());
    std::unique_ptr<RuntimeAnimatorController> runtime = RuntimeAnimatorController::Create(controller);

    GameObject* go = GameObject::Create("Fighter");
    GameObject* body = GameObject::Create("Body");
    // The animator sits on a child while the view is on the parent, so the view has to find it
    // below itself. The child is attached and equipped before the view is added.
    body->transform()->SetParent(go->transform(), false);
    auto* animator = body->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(runtime.get());
    auto* view = go->AddComponent<MyNpc::FighterView>();

    struct Row {
        const char* call;
        void (MyNpc::FighterView::*fn)();
        const char* on;
    } rows[] = {
        {"Move", &MyNpc::FighterView::Move, "Move"},
        {"Idle", &MyNpc::FighterView::Idle, "Idle"},
        {"CombatIdle", &MyNpc::FighterView::CombatIdle, "CombatIdle"},
        {"Die", &MyNpc::FighterView::Die, "Death"},
        {"Attack", &MyNpc::FighterView::Attack, ""},
    };
    // Each row starts with the pose of the row before still set, so the inner loop proves that the
    // old bool is cleared as well as the new one set. Attack comes last with an empty name, which
    // matches no pose: all four must be false, even after Die.
    for (const Row& row : rows) {
        (view->*row.fn)();
        for (const char* pose : {"Idle", "Move", "CombatIdle", "Death"})
            EXPECT_EQ(animator->GetBool(pose), std::string(pose) == row.on) << row.call << ": " << pose;
    }
    std::set<int> ids;
    // The attack id is random and must take each value from 0 to 5, both ends included. If the
    // draws are even, the chance that 200 of them miss one of the six is negligible.
    for (int i = 0; i < 200; ++i) {
        view->Attack();
        ids.insert(animator->GetInteger("AttackID"));
    }
    EXPECT_EQ(ids, (std::set<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(ViewTest, ANextbotFallsFlatOverItsDeathTimeAndStays) {
    GameObject* go = GameObject::Create("Nextbot");
    GameObject* sprite = GameObject::Create("Sprite");
    sprite->transform()->SetParent(go->transform(), false);
    auto* view = go->AddComponent<MyNpc::NextbotView>();
    view->_view = sprite->transform();
    view->Die();
    Run(0.15f);
    const float halfway = sprite->transform()->localRotation().eulerAngles().x;
    // Euler angles are read back in the range 0 to 360, so a fall towards -90 counts down from 360
    // to 270. A sprite halfway down reads about 315, a finished fall 270, and one that has not
    // begun 0, so the check rejects both an instant fall and none.
    EXPECT_GT(halfway, 270.5f);
    Run(0.3f);
    // Compares the rotations as a whole, because at a pitch of -90 degrees different Euler triples
    // describe the same rotation.
    EXPECT_NEAR(Quaternion::Angle(sprite->transform()->localRotation(), Quaternion::Euler(-90, 0, 0)), 0,
                0.01f);
    EXPECT_TRUE(go->IsAlive());
}

TEST_F(ViewTest, AToiletIsGoneAtTheEndOfItsDeathFrameLeavingTheWreckAndTheExplosion) {
    // The wreck and the explosion are plain scene objects used as templates. Instantiated copies
    // get "(Clone)" added to their name, which lets the searches below find the copies and not the
    // templates.
    GameObject* wreckTemplate = GameObject::Create("Wreck");
    auto* crashed = wreckTemplate->AddComponent<ToiletCrashed>();
    GameObject* fxTemplate = GameObject::Create("Boom");
    auto* fx = fxTemplate->AddComponent<ParticleSystem>();

    GameObject* go = GameObject::Create("Toilet");
    // Away from the origin, so that a copy left at a default position would not match the position
    // checks at the end.
    go->transform()->SetPosition({3, 0, 4});
    GameObject* extra = GameObject::Create("Shadow");
    auto* view = go->AddComponent<MyNpc::ToiletView>();
    view->_view = go->transform();
    view->toiletCrashed = crashed;
    view->explosionFX = fx;
    view->_disableOnDeathList.emplace_back(extra);
    view->Die();
    // The listed objects are switched off within Die itself, while the toilet lasts until the end
    // of the frame. The Ref is therefore taken before the step and tested after it.
    EXPECT_FALSE(extra->activeSelf());
    Ref<GameObject> toilet = go;
    Engine::Step();
    EXPECT_FALSE(toilet);
    GameObject* wreck = GameObject::Find("Wreck(Clone)");
    GameObject* boom = GameObject::Find("Boom(Clone)");
    ASSERT_TRUE(wreck);
    ASSERT_TRUE(boom);
    EXPECT_NEAR(Vector3::Distance(wreck->transform()->position(), {3, 0, 4}), 0, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(boom->transform()->position(), {3, 0, 4}), 0, 1e-4f);
}

}  // namespace
}  // namespace npctest
