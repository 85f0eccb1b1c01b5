// The aiming rig layer on an animator's pose: it aims the chain at the target, fades with its weight and
// gives the bones back to the animation when faded out.
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/RigLayer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/LogCapture.h"
#include "tests/engine/anim/AnimatorFixture.h"

namespace engine::test {
namespace {

// Builds a shooter whose spine and chest are aimed by a RigLayer beside its Animator, so that
// stepping the engine runs both together.
class RigLayerOnAnimator : public ::testing::Test {
  protected:
    void SetUp() override {
        // A controller whose only state animates nothing: the chain keeps its rest pose underneath.
        AnimatorController c;
        c.name = "rest";
        AnimatorLayer base;
        base.name = "Base";
        base.states = {MakeState("Hold", nullptr)};
        c.layers = {base};
        controller_ = RuntimeAnimatorController::Create(Finalized(std::move(c)));

        GameObject* shooter = GameObject::Create("Shooter");
        spine_ = GameObject::Create("Spine")->transform();
        spine_->SetParent(shooter->transform(), false);
        spine_->SetLocalPosition(Vector3{0, 1, 0});
        chest_ = GameObject::Create("Chest")->transform();
        chest_->SetParent(spine_, false);
        chest_->SetLocalPosition(Vector3{0, 0.5f, 0});
        target_ = GameObject::Create("Target")->transform();
        // The chest rests at 1 + 0.5 = 1.5, level with the target, which leaves a turn of 45
        // degrees about the vertical.
        target_->SetPosition(Vector3{4, 1.5f, 4});

        animator_ = shooter->AddComponent<Animator>();
        animator_->SetRuntimeAnimatorController(controller_.get());
        rig_ = shooter->AddComponent<RigLayer>();
        rig_->aimTarget = target_;
        // Parents come first: each bone has to be the child of the one before it.
        rig_->chain = {RigBone{spine_, 1.0f}, RigBone{chest_, 1.0f}};
    }

    // One minus the cosine of the angle between the chest's forward and the target: 0 when aimed
    // exactly, 1 at a right angle, 2 when facing away. The limit of 1e-3 used below allows about
    // 2.6 degrees, and the rest pose scores about 0.29.
    float AimError() const {
        const Vector3 toTarget = (target_->position() - chest_->position()).normalized();
        return 1.0f - Vector3::Dot(chest_->forward(), toTarget);
    }

    // Owned here because the Animator is handed a plain pointer to it.
    std::unique_ptr<RuntimeAnimatorController> controller_;
    Animator* animator_ = nullptr;
    RigLayer* rig_ = nullptr;
    Transform* spine_ = nullptr;
    Transform* chest_ = nullptr;
    Transform* target_ = nullptr;
};

TEST_F(RigLayerOnAnimator, AimsTheChainAndFadesWithItsWeight) {
    Engine::Steps(3);
    EXPECT_LT(AimError(), 1e-3f);
    // Both bones share the turn.
    EXPECT_GT(Quaternion::Angle(Quaternion::identity(), spine_->localRotation()), 10.0f);
    EXPECT_GT(Quaternion::Angle(Quaternion::identity(), chest_->localRotation()), 10.0f);

    rig_->weight = 0.0f;
    Engine::Step();
    // The controller animates nothing, so the aim of earlier frames must be taken off again for
    // the chest to get back to its rest rotation.
    EXPECT_LT(Quaternion::Angle(Quaternion::identity(), chest_->rotation()), 1e-3f);

    // Aims again first, so that disabling the rig has a turn to undo; straight after weight 0 the
    // last check would hold without it.
    rig_->weight = 1.0f;
    Engine::Step();
    EXPECT_LT(AimError(), 1e-3f);
    rig_->SetEnabled(false);
    Engine::Step();
    EXPECT_LT(Quaternion::Angle(Quaternion::identity(), chest_->rotation()), 1e-3f);
}

TEST_F(RigLayerOnAnimator, ABrokenChainIsReportedOnceAndDoesNothing) {
    LogCapture logs;
    // The same bones in reverse order: the spine is not a child of the chest.
    rig_->chain = {RigBone{chest_, 1.0f}, RigBone{spine_, 1.0f}};
    Engine::Steps(3);
    // The broken chain is there in all three frames, yet it is logged once and not once per frame.
    EXPECT_EQ(logs.Count(LogLevel::Error, "not the child of the bone before it"), 1);
    EXPECT_LT(Quaternion::Angle(Quaternion::identity(), chest_->rotation()), 1e-3f);
}

}  // namespace
}  // namespace engine::test
