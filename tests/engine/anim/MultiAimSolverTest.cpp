/*
 * Checks the aim solver on a bare chain of bones, then the rig layer that writes its result into
 * an animator pose. No scene or engine loop is involved: the chain is plain data, and the rig test
 * drives AnimatorRuntime by hand, Update first and Apply after it. Accuracy is measured from the
 * outside, by casting the aim ray from the resulting rotations and taking the angle between it and
 * the line to the target.
 */
#include "engine/anim/MultiAimSolver.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/AimRigLayer.h"
#include "tests/engine/anim/AnimatorFixture.h"

namespace engine {
namespace {

// A three-bone spine standing up the y axis, aiming along the tip's forward.
std::vector<AimBone> Spine(float w0 = 1, float w1 = 1, float w2 = 1) {
    // The positions are offsets from the bone before, so the tip stands at 1 + 0.3 + 0.3 = 1.6.
    return {{Vector3{0, 1, 0}, Quaternion::identity(), w0},
            {Vector3{0, 0.3f, 0}, Quaternion::identity(), w1},
            {Vector3{0, 0.3f, 0}, Quaternion::identity(), w2}};
}

// Angle in degrees between the aim ray and the line from the ray's origin to the target. The
// origin moves as the bones turn, so it is worked out afresh from the chain on each call. The root
// is at zero with no rotation, as in the SolveMultiAim calls.
float AimError(const std::vector<AimBone>& chain, Vector3 target, const MultiAimSettings& s) {
    Vector3 origin, direction;
    AimRay(Vector3::zero(), Quaternion::identity(), chain, s, origin, direction);
    return Vector3::Angle(direction, target - origin);
}

TEST(MultiAimSolver, PointsTheTipAtTheTargetSpreadingTheTurnByWeight) {
    const Vector3 target{4, 3, 2};
    MultiAimSettings s;
    s.aimOrigin = Vector3{0, 0, 0.5f};  // a muzzle ahead of the tip
    std::vector<AimBone> chain = Spine(1, 0, 1);
    const float before = AimError(chain, target, s);
    SolveMultiAim(Vector3::zero(), Quaternion::identity(), chain, target, s);
    // The chain starts about 70 degrees off, so the small error below has to come from the solver.
    EXPECT_GT(before, 30.0f);
    EXPECT_LT(AimError(chain, target, s), 0.5f);
    EXPECT_LT(Quaternion::Angle(chain[1].localRotation, Quaternion::identity()), 1e-3f) << "weight 0 stays";
    EXPECT_GT(Quaternion::Angle(chain[0].localRotation, Quaternion::identity()), 5.0f);
    EXPECT_GT(Quaternion::Angle(chain[2].localRotation, Quaternion::identity()), 5.0f);
}

TEST(MultiAimSolver, WeightBlendsWithTheAnimatedPose) {
    // The bones stand on the axis of this turn, so the tip stays in place and the error falls in
    // step with the weight: 90 degrees at 0, 45 at 0.5.
    const Vector3 target{5, 1.6f, 0};  // a quarter turn to the right at the tip's height
    MultiAimSettings s;
    std::vector<AimBone> none = Spine();
    s.weight = 0.0f;
    SolveMultiAim(Vector3::zero(), Quaternion::identity(), none, target, s);
    EXPECT_NEAR(AimError(none, target, s), 90.0f, 0.5f);
    std::vector<AimBone> half = Spine();
    s.weight = 0.5f;
    SolveMultiAim(Vector3::zero(), Quaternion::identity(), half, target, s);
    EXPECT_NEAR(AimError(half, target, s), 45.0f, 2.0f);
}

TEST(AimRigLayer, WritesAimedRotationsIntoTheAnimatorPose) {
    AnimatorController c;
    AnimatorLayer base;
    base.name = "Base";
    // The clip moves Hips alone, so whatever turns up on the spine and chest channels was put
    // there by the rig.
    base.states = {test::MakeState("Idle", test::MakeMoveClip("idle", "Hips", 0, 0, 1, true))};
    c.layers = {base};
    AnimatorRuntime rt(test::Finalized(std::move(c)));
    AimRigLayer rig;
    rig.Bind(rt, {{"Hips/Spine", 1}, {"Hips/Spine/Chest", 1}});
    const int spine = rt.FindChannel("Hips/Spine");
    const int chest = rt.FindChannel("Hips/Spine/Chest");
    TransformSample rest;
    rest.position = Vector3{0, 0.3f, 0};
    rt.SetRestPose(spine, rest);
    rt.SetRestPose(chest, rest);
    rig.target = Vector3{-3, 1.6f, 3};
    rt.Update(0.1f);
    // Weight 0 has to be tried first: after a pass at full weight the spine's channel would
    // already be marked as written.
    rig.weight = 0.0f;
    rig.Apply(rt, Vector3{0, 1, 0}, Quaternion::identity());
    EXPECT_EQ(rt.pose()[static_cast<size_t>(spine)].channels, 0) << "a rig at weight 0 writes nothing";
    rig.weight = 1.0f;
    rig.Apply(rt, Vector3{0, 1, 0}, Quaternion::identity());
    // Rebuilt from the rotations in the pose, under the same root that Apply was given, so the
    // check covers what the rig wrote and not its inner state.
    std::vector<AimBone> chain = {{rest.position, rt.pose()[static_cast<size_t>(spine)].rotation, 1},
                                  {rest.position, rt.pose()[static_cast<size_t>(chest)].rotation, 1}};
    Vector3 origin, direction;
    AimRay(Vector3{0, 1, 0}, Quaternion::identity(), chain, rig.settings, origin, direction);
    EXPECT_LT(Vector3::Angle(direction, rig.target - origin), 0.5f);
    // Exactly the rotation flag: the rig must not claim the bone's position as well.
    EXPECT_EQ(rt.pose()[static_cast<size_t>(chest)].channels, kChannelRotation);
}

}  // namespace
}  // namespace engine
