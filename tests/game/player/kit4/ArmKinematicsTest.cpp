// The two-bone arm solver: the hands follow their targets as strongly as the animator's alphas say, bend
// in the animated plane or toward the hint, straighten toward targets out of reach, and leave the pose
// alone when released.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/log/LogCapture.h"
#include "engine/math/Quaternion.h"
#include "game/player/kit/CharacterKinematics.h"

namespace kit4test {
namespace {

namespace sk = Vellorin::Skelvane;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

// The single state carries no clip, so nothing animates the bones and the "animated pose" in these
// tests is whatever MakeArm set. The two parameter names must match the strings in Alphas() letter
// for letter.
constexpr const char* kArmsController = R"({"name": "Arms",
    "parameters": [{"name": "Alpha IK Hand Left", "type": "float"}, {"name": "Alpha IK Hand Right", "type": "float"}],
    "layers": [{"name": "Base", "states": [{"name": "Idle"}]}]})";

// Plain pointers that own nothing. The tests that loop over rows reset the engine each time, so
// they build a new Arm after each reset and never carry one over.
struct Arm {
    Transform* upper = nullptr;
    Transform* lower = nullptr;
    Transform* hand = nullptr;
    Transform* target = nullptr;
};

// The tolerance holds for each axis on its own, so the distance between the points may be up to
// about 1.7 times as large. EXPECT rather than ASSERT lets the other axes and the later rows still
// report.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// isfinite is false for NaN and for both infinities, so one bad component is enough to fail.
bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

class ArmKinematicsTest : public ::testing::Test {
  protected:
    // The framework runs this once before each test, and the row loops call it again after
    // ResetEngineForTests. It must therefore leave nothing behind from the previous round:
    // controller, animator and kinematics are all replaced.
    void SetUp() override {
        std::string error;
        // On a repeated SetUp this assignment frees the previous controller, so the engine has to
        // be reset first, while no live animator still points at it.
        controller =
            engine::RuntimeAnimatorController::Load(kArmsController, "test/ik.controller.json", error);
        ASSERT_TRUE(controller) << error;
        engine::GameObject* arms = engine::GameObject::Create("Arms");
        animator = arms->AddComponent<engine::Animator>();
        // The animator gets a bare pointer; the fixture's unique_ptr stays the owner.
        animator->SetRuntimeAnimatorController(controller.get());
        kinematics = arms->AddComponent<sk::CharacterKinematics>();
        kinematics->characterAnimator = animator;
    }
    // TearDown runs before the fixture's members are destroyed, so the engine's objects are dealt
    // with while the controller they refer to still exists.
    void TearDown() override { engine::ResetEngineForTests(); }

    // A chain shoulder -> elbow -> hand, the elbow and hand placed by their offsets from their parents, and
    // a target at `target`.
    static Arm MakeArm(const char* name, Vector3 shoulder, Vector3 elbowOffset, Vector3 handOffset,
                       Vector3 target, Quaternion targetRotation = {}) {
        Arm arm;
        arm.upper = engine::GameObject::Create(std::string(name) + " Upper")->transform();
        // None of the bones is given a rotation, so the offsets add up directly in world space:
        // shoulder (3,0,0) with offsets (1,0,0) and (0,1,0) puts the elbow at (4,0,0) and the hand
        // at (4,1,0).
        arm.upper->SetPosition(shoulder);
        arm.lower = engine::GameObject::Create(std::string(name) + " Lower")->transform();
        arm.lower->SetParent(arm.upper, false);
        // Set after parenting, so that the offset is measured from the shoulder and not from the
        // world's origin.
        arm.lower->SetLocalPosition(elbowOffset);
        arm.hand = engine::GameObject::Create(std::string(name) + " Hand")->transform();
        arm.hand->SetParent(arm.lower, false);
        arm.hand->SetLocalPosition(handOffset);
        arm.target = engine::GameObject::Create(std::string(name) + " Target")->transform();
        // The target has no parent, so turning the bones cannot drag it along.
        arm.target->SetPosition(target);
        arm.target->SetRotation(targetRotation);
        return arm;
    }
    void UseLeft(const Arm& arm) {
        // The order is shoulder, elbow, hand. The weights are left at their defaults, which let
        // the hand follow fully: with alpha 1 and nothing else set it lands on the target.
        kinematics->armLeftHierarchy = {arm.upper, arm.lower, arm.hand};
        kinematics->armLeftTarget = arm.target;
    }
    void UseRight(const Arm& arm) {
        kinematics->armRightHierarchy = {arm.upper, arm.lower, arm.hand};
        kinematics->armRightTarget = arm.target;
    }
    // Goes through the animator's parameters instead of writing alphaLeft and alphaRight, so the
    // component's own reading of them is tested too. Nothing reaches the arms until the next
    // Solve().
    void Alphas(float left, float right) {
        animator->SetFloat("Alpha IK Hand Left", left);
        animator->SetFloat("Alpha IK Hand Right", right);
    }
    // One frame: the alphas are read in the update, the arms solved after it.
    static void Solve() { engine::Engine::Step(); }

    // Must outlive the animator, which only points at it.
    std::unique_ptr<engine::RuntimeAnimatorController> controller;
    engine::Animator* animator = nullptr;
    sk::CharacterKinematics* kinematics = nullptr;
    engine::LogCapture logs;
};

TEST_F(ArmKinematicsTest, ReleasedHandsKeepTheAnimatedPoseExactly) {
    // Without a hint nothing moves; a hint only swings the elbows about the shoulder-hand line, so the
    // hands themselves still stay put.
    for (bool withHint : {false, true}) {
        // The framework has already run SetUp once, so even the first pass starts over. The second
        // pass needs it, since the first one has already solved these arms.
        engine::ResetEngineForTests();
        SetUp();
        const Arm left =
            MakeArm("L", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0.5f, 0.5f, 0.5f}, Quaternion::Euler(0, 90, 0));
        const Arm right = MakeArm("R", {3, 0, 0}, {1, 0, 0}, {0, 1, 0}, {3.2f, 0.3f, 0.1f});
        UseLeft(left);
        UseRight(right);
        if (withHint) {
            kinematics->hint = engine::GameObject::Create("Hint")->transform();
            kinematics->hint->SetPosition({0, 0, 2});
            kinematics->weightHint = 1;
        }
        Alphas(0, 0);
        const std::string name = withHint ? "with hint" : "without hint";
        // Taken before the step because the solver writes into these same transforms.
        const Vector3 elbows[] = {left.lower->position(), right.lower->position()};
        const Vector3 hands[] = {left.hand->position(), right.hand->position()};
        const Quaternion handRotations[] = {left.hand->rotation(), right.hand->rotation()};

        Solve();

        const Arm* arms[] = {&left, &right};
        for (int i = 0; i < 2; ++i) {
            ExpectNear(arms[i]->hand->position(), hands[i], 1e-5f, name + ", hand " + std::to_string(i));
            EXPECT_LT(Quaternion::Angle(arms[i]->hand->rotation(), handRotations[i]), 0.01f) << name;
            // Checked only without a hint: the hint at z = 2 pulls the elbows out of the z = 0
            // plane even at alpha 0.
            if (!withHint) ExpectNear(arms[i]->lower->position(), elbows[i], 1e-5f, name + ", elbow");
        }
    }
}

TEST_F(ArmKinematicsTest, FullAlphaPutsTheHandOnAReachableTarget) {
    struct Row {
        const char* name;
        Vector3 elbowOffset;
        Vector3 target;
        bool useHint;
        Vector3 hint;
    };
    // Both bones are 1 long, so targets up to 2 from the shoulder can be reached, and the hand
    // starts 1.41 away. The first target is 1.04 away and closes the elbow, the second is 1.74
    // away and opens it.
    const Row rows[] = {
        {"bent arm, nearer target", {1, 0, 0}, {0.8f, 0.6f, 0.3f}, false, {}},
        {"bent arm, farther target", {1, 0, 0}, {1.2f, 1.2f, -0.4f}, false, {}},
        {"bent arm, target behind", {1, 0, 0}, {-0.5f, 0.9f, 0.2f}, false, {}},
        {"bent arm with hint", {1, 0, 0}, {1.0f, 0.8f, 0.2f}, true, {0.5f, 0.5f, 2.0f}},
        {"target at the hand already, hint swings the elbow", {1, 0, 0}, {1, 1, 0}, true, {0.5f, 0.5f, 2.0f}},
    };
    for (const Row& row : rows) {
        engine::ResetEngineForTests();
        SetUp();
        // Turned about all three axes, so a hand that keeps its animated rotation cannot pass the
        // check.
        const Quaternion targetRotation = Quaternion::Euler(30, -45, 10);
        const Arm arm = MakeArm("L", {0, 0, 0}, row.elbowOffset, {0, 1, 0}, row.target, targetRotation);
        UseLeft(arm);
        if (row.useHint) {
            kinematics->hint = engine::GameObject::Create("Hint")->transform();
            kinematics->hint->SetPosition(row.hint);
            kinematics->weightHint = 1;
        }
        Alphas(1, 0);

        Solve();

        ExpectNear(arm.hand->position(), row.target, 1e-3f, row.name);
        EXPECT_LT(Quaternion::Angle(arm.hand->rotation(), targetRotation), 0.1f) << row.name;
        // The bones keep their lengths.
        EXPECT_NEAR((arm.lower->position() - arm.upper->position()).magnitude(), 1.0f, 1e-4f) << row.name;
        EXPECT_NEAR((arm.hand->position() - arm.lower->position()).magnitude(), 1.0f, 1e-4f) << row.name;
        if (row.useHint) {
            // The elbow starts at z = 0 and the hint lies at z = 2, so a clearly positive z can
            // only come from the swing.
            EXPECT_GT(arm.lower->position().z, 0.1f) << row.name << ": elbow toward the hint";
        }
    }
}

TEST_F(ArmKinematicsTest, WeightsScaleHowFarTheHandFollows) {
    // The hand goes the weighted share of the way from its animated place to the target.
    const Arm arm = MakeArm("L", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0.4f, 0.6f, 0.0f});
    UseLeft(arm);
    // The weight multiplies the alpha: 0.5 of the way from the animated (1, 1, 0) to (0.4, 0.6, 0)
    // is (0.7, 0.8, 0).
    kinematics->armLeftWeightPosition = 0.5f;
    // The bones above the hand still turn to move it, so keeping its world rotation takes a
    // correction by the solver; merely leaving the local rotation alone would not do.
    kinematics->armLeftWeightRotation = 0;
    Alphas(1, 0);
    const Quaternion animated = arm.hand->rotation();

    Solve();

    ExpectNear(arm.hand->position(), {0.7f, 0.8f, 0.0f}, 1e-3f, "halfway");
    EXPECT_LT(Quaternion::Angle(arm.hand->rotation(), animated), 0.01f);
}

TEST_F(ArmKinematicsTest, AnimatorAlphasDecideWhichHandFollows) {
    const Arm left = MakeArm("L", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0.8f, 0.6f, 0.3f});
    // The same arm and target as on the left, moved 3 along x, so only the alphas can make the two
    // hands behave differently.
    const Arm right = MakeArm("R", {3, 0, 0}, {1, 0, 0}, {0, 1, 0}, {3.8f, 0.6f, 0.3f});
    UseLeft(left);
    UseRight(right);
    Alphas(0, 1);

    Solve();

    EXPECT_FLOAT_EQ(kinematics->alphaLeft, 0);
    EXPECT_FLOAT_EQ(kinematics->alphaRight, 1);
    ExpectNear(left.hand->position(), {1, 1, 0}, 1e-5f, "left stays animated");
    ExpectNear(right.hand->position(), {3.8f, 0.6f, 0.3f}, 1e-3f, "right reaches");
}

TEST_F(ArmKinematicsTest, TargetOutOfReachStraightensTheArmTowardIt) {
    const Arm arm = MakeArm("L", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {3, 4, 0});
    UseLeft(arm);
    Alphas(1, 0);

    Solve();

    // The target is 5 away and the arm only 2 long. The direction is (0.6, 0.8, 0), so the elbow
    // belongs there and the hand at (1.2, 1.6, 0).
    const Vector3 direction = Vector3{3, 4, 0}.normalized();
    ExpectNear(arm.lower->position(), direction, 1e-3f, "elbow on the line");
    ExpectNear(arm.hand->position(), direction * 2.0f, 1e-3f, "hand at full reach");
}

TEST_F(ArmKinematicsTest, StraightArmBendsInTheHintPlaneOrTheTargetPlane) {
    struct Row {
        const char* name;
        Vector3 target;
        bool hint;
        Vector3 hintPosition;
        float weightHint;
        float expectedElbowZSign;  // 0: the elbow stays in the z = 0 plane
    };
    // A straight arm has no bend plane of its own. For a target 1.5 away the elbow must leave the
    // shoulder-hand line by sqrt(1 - 0.75 * 0.75), about 0.66, and the hint decides to which side.
    const Row rows[] = {
        {"hint in front", {1.5f, 0, 0}, true, {1, 0, 1}, 1, 1},
        {"hint behind", {1.5f, 0, 0}, true, {1, 0, -1}, 1, -1},
        {"no hint: the target's plane", {1, 0.5f, 0}, false, {}, 0, 0},
    };
    for (const Row& row : rows) {
        engine::ResetEngineForTests();
        SetUp();
        const Arm arm = MakeArm("L", {0, 0, 0}, {1, 0, 0}, {1, 0, 0}, row.target);
        UseLeft(arm);
        if (row.hint) {
            kinematics->hint = engine::GameObject::Create("Hint")->transform();
            kinematics->hint->SetPosition(row.hintPosition);
            kinematics->weightHint = row.weightHint;
        }
        Alphas(1, 0);

        Solve();

        ExpectNear(arm.hand->position(), row.target, 1e-3f, row.name);
        const float elbowZ = arm.lower->position().z;
        if (row.expectedElbowZSign == 0) {
            EXPECT_NEAR(elbowZ, 0.0f, 1e-4f) << row.name;
        } else {
            // Multiplying by the sign lets one check serve both sides: about -0.66 times -1 passes
            // as 0.66 does. The limit of 0.3 leaves ample room below that.
            EXPECT_GT(elbowZ * row.expectedElbowZSign, 0.3f) << row.name;
        }
    }
}

TEST_F(ArmKinematicsTest, HintWeightZeroIgnoresTheHint) {
    // A straight arm with nothing else to go by bends about the world's up; a hint behind would bend it
    // the other way, were it used.
    const Arm withHint = MakeArm("L", {0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1.5f, 0, 0});
    const Arm without = MakeArm("R", {0, 0, 5}, {1, 0, 0}, {1, 0, 0}, {1.5f, 0, 5});
    UseLeft(withHint);
    UseRight(without);
    kinematics->hint = engine::GameObject::Create("Hint")->transform();
    kinematics->hint->SetPosition({1, 0, -1});
    kinematics->weightHint = 0;
    Alphas(1, 1);

    Solve();

    // The second shoulder stands 5 farther along z, so that shift is taken off before the elbows
    // are compared.
    ExpectNear(withHint.lower->position(), without.lower->position() - Vector3{0, 0, 5}, 1e-5f, "same bend");
}

TEST_F(ArmKinematicsTest, KeptOffsetsLeaveTheHandWhereTheAnimationPutIt) {
    const Arm arm =
        MakeArm("L", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0.5f, 0.2f, 0.1f}, Quaternion::Euler(0, 90, 0));
    UseLeft(arm);
    // With the offsets kept, the target's distance and turn from the hand count as intended. Alpha
    // is 1 here, yet the hand must stay at (1, 1, 0) although the target is elsewhere and turned
    // by 90 degrees.
    kinematics->maintainTargetPositionOffset = true;
    kinematics->maintainTargetRotationOffset = true;
    Alphas(1, 0);
    const Quaternion animated = arm.hand->rotation();

    Solve();

    ExpectNear(arm.hand->position(), {1, 1, 0}, 1e-4f, "hand");
    EXPECT_LT(Quaternion::Angle(arm.hand->rotation(), animated), 0.05f);
}

TEST_F(ArmKinematicsTest, MissingReferencesAreReportedAndLeaveThePoseAlone) {
    const Arm arm = MakeArm("L", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0.8f, 0.6f, 0.3f});
    UseLeft(arm);
    kinematics->armRightHierarchy = {arm.upper};  // incomplete chain, no target
    Alphas(1, 1);

    // One frame has to do both: report the broken right arm and still solve the left one.
    Solve();
    EXPECT_TRUE(
        logs.Has(engine::LogLevel::Error,
                 "You have been warned that: CharacterKinematics on \"Arms\" has missing references"));
    ExpectNear(arm.hand->position(), {0.8f, 0.6f, 0.3f}, 1e-3f, "the complete arm is still solved");

    // Cleared so that the next check can only be met by an error from the second frame.
    logs.Clear();
    kinematics->characterAnimator = nullptr;
    // Moved so that a solve would show. No clip rewrites the bones between frames, so the hand
    // stays where the first frame left it unless the solver runs again.
    arm.target->SetPosition({0.2f, 0.9f, -0.3f});
    Solve();
    EXPECT_TRUE(logs.Has(engine::LogLevel::Error, "CharacterKinematics on \"Arms\" has missing references"));
    ExpectNear(arm.hand->position(), {0.8f, 0.6f, 0.3f}, 1e-3f, "no solve without the animator");
}

TEST_F(ArmKinematicsTest, ZeroLengthBoneWritesNoNaN) {
    // The elbow sits on the shoulder, so the upper bone has neither length nor direction, and
    // dividing by that length would give NaN. The hint is switched on to send its step through the
    // same case.
    const Arm arm = MakeArm("L", {0, 0, 0}, {0, 0, 0}, {0, 1, 0}, {0.3f, 0.4f, 0.5f});
    UseLeft(arm);
    kinematics->hint = engine::GameObject::Create("Hint")->transform();
    kinematics->hint->SetPosition({0, 0, 2});
    kinematics->weightHint = 1;
    Alphas(1, 0);

    Solve();

    // Only finiteness is asked for, not a place. A NaN in the shoulder's rotation would spread to
    // the elbow and hand through the hierarchy.
    EXPECT_TRUE(Finite(arm.lower->position()));
    EXPECT_TRUE(Finite(arm.hand->position()));
    const Quaternion q = arm.upper->rotation();
    EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w));
}

}  // namespace
}  // namespace kit4test
