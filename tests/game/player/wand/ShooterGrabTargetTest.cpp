// The shooter NPC as a grab target over a real floor: its numbers are given when it is created, the grab
// pauses its brain through the behaviour toggle and the landing resumes it from idle.
#include <gtest/gtest.h>

#include <string>

#include "engine/content/ContentDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/LogCapture.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/combat/DamageHandler.h"
#include "game/core/combat/HealthController.h"
#include "game/core/state/AToggleableEnabled.h"
#include "game/npc/shooter/IdleState.h"
#include "game/npc/shooter/PausedState.h"
#include "game/npc/shooter/ShooterContext.h"
#include "game/player/wand/MyPhysicsRaycaster.h"
#include "game/player/wand/ShooterContextWandMe.h"
#include "tests/support/ContentHelpers.h"

using namespace engine;
using namespace Scripts::NPC::Shooter;

namespace {

// A shooter standing on a floor (layer 11) at the origin, its ground probe reaching 0.6 m below its centre;
// its numbers give 80 hit points and a walk of 2.5 m/s.
class ShooterGrabTarget : public ::testing::Test {
  protected:
    // Builds the floor and a fully wired shooter before each test, and the tests then drive it
    // through context, toggle and grabTarget.
    void SetUp() override {
        testsupport::AddContent("project.json", R"({"layers": {"0": "Default", "11": "Ground"}})");
        testsupport::AddContent("data/Shooter.asset.json", R"({"type": "MyNpc.CombatNpcInfo", "_maxHp": 80,
          "_moveSpeed": 2.5, "_damage": 5, "_attackSpeed": 2, "_attackDistance": 8})");
        // A height of 1 centred at y = -0.5 puts the floor's top at y = 0. The probe starts at the
        // shooter's centre, y = 0.5, and reaches 0.6 down to y = -0.1, so it touches the floor
        // with 0.1 to spare.
        GameObject* floor = GameObject::Create("Floor");
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->SetSize({40, 1, 40});
        floor->SetLayer(11);

        GameObject* go = GameObject::Create("Shooter");
        // The object stays inactive while its components are added and cross-linked, so activation
        // at the end finds each reference already set.
        go->SetActive(false);
        go->transform()->SetPosition({0, 0.5f, 0});
        go->AddComponent<BoxCollider>();
        go->AddComponent<Rigidbody>()->SetIsKinematic(true);
        auto* probe = go->AddComponent<MyPhysicsRaycaster>();
        probe->_rayOrigin = go->transform();
        // The mask names the floor's layer alone. The ray starts inside the shooter's own
        // collider, whose layer is not set to 11 here.
        probe->_layerMask = LayerMask::Of(11);
        probe->_maxDistance = 0.6f;
        go->AddComponent<NavMeshAgent>();
        context = go->AddComponent<ShooterContext>();
        context->navigationMovement = go->AddComponent<MyNpc::NavigationMovement>();
        context->healthController = go->AddComponent<HealthController>();
        go->AddComponent<DamageHandler>();
        // One CombatTarget serves both as the context's target and as the finder's notion of
        // itself.
        auto* self = go->AddComponent<CombatTarget>();
        context->combatTarget = self;
        auto* finder = go->AddComponent<CombatTargetFinder>();
        finder->selfCombatTarget = self;
        context->combatTargetFinder = finder;
        context->shooterAim = go->AddComponent<ShooterAim>();
        toggle = go->AddComponent<AToggleableEnabled>();
        context->behaviourToggle = toggle;
        grabTarget = go->AddComponent<ShooterContextWandMe>();
        std::string error;
        // A failed load and an asset of another type both give null here. The assertion then
        // leaves SetUp before the object goes active, and the test body does not run.
        grabTarget->_info =
            dynamic_cast<MyNpc::CombatNpcInfo*>(ContentDatabase::FindAsset("data/Shooter.asset.json", error));
        ASSERT_TRUE(grabTarget->_info) << error;
        context->wandMe = grabTarget;
        go->SetActive(true);
    }

    // True when the brain's current state is an S or derives from it; a null state gives false.
    template <class S>
    bool In() const {
        return dynamic_cast<S*>(context->currentState()) != nullptr;
    }

    ShooterContext* context = nullptr;
    AToggleableEnabled* toggle = nullptr;
    ShooterContextWandMe* grabTarget = nullptr;
};

// No frame is stepped before these reads, so the asset's numbers must have reached the health
// controller and the agent by the end of SetUp.
TEST_F(ShooterGrabTarget, ItsNumbersAreGivenWhenItIsCreated) {
    EXPECT_FLOAT_EQ(context->GetHealthController()->Hp(), 80);
    EXPECT_FLOAT_EQ(context->gameObject()->GetComponent<NavMeshAgent>()->speed, 2.5f);
}

// The checks right after OnGrab run without a step in between, so the body, the toggle and the
// state must all change within that call.
TEST_F(ShooterGrabTarget, TheGrabPausesTheBrainAndTheLandingResumesIt) {
    Engine::Steps(2);
    ASSERT_TRUE(In<IdleState>());
    Rigidbody* body = grabTarget->Rigidbody();
    grabTarget->OnGrab();
    EXPECT_FALSE(body->isKinematic());
    EXPECT_FALSE(toggle->IsEnabled()) << "the grab target votes the toggle off";
    EXPECT_TRUE(In<PausedState>());
    grabTarget->OnRelease();
    // Gives up after 120 frames, so a body that never lands fails the next assertion instead of
    // hanging the test. The loop ends on the landing frame itself, which means the toggle and the
    // idle state must be back in that same frame.
    for (int i = 0; i < 120 && !body->isKinematic(); ++i)
        Engine::Step();
    ASSERT_TRUE(body->isKinematic()) << "landed on the floor";
    EXPECT_TRUE(toggle->IsEnabled());
    EXPECT_TRUE(In<IdleState>()) << "resumes from idle";
}

// Uses no fixture, since it needs objects with parts left out: first one with no ShooterContext,
// then one whose context has no toggle. Each gives its own message, so a single log capture can
// serve both.
TEST(ShooterGrabTargetAlone, AShooterWithoutItsBrainOrToggleIsReported) {
    LogCapture logs;
    GameObject* go = GameObject::Create("Bare");
    go->AddComponent<Rigidbody>();
    auto* grabTarget = go->AddComponent<ShooterContextWandMe>();
    grabTarget->OnGrab();
    EXPECT_TRUE(logs.Has(LogLevel::Error, "no _Scripts.NPC.Shooter.ShooterContext on the object"));

    go = GameObject::Create("NoToggle");
    go->AddComponent<Rigidbody>();
    go->AddComponent<ShooterContext>();
    grabTarget = go->AddComponent<ShooterContextWandMe>();
    grabTarget->OnGrab();
    EXPECT_TRUE(logs.Has(LogLevel::Error, "has no behaviourToggle, so the grab cannot pause it"));
}

}  // namespace
