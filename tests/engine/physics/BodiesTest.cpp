// Rigid-body state: gravity, drag, freezing, kinematic moves, sleeping, interpolation, colliders' mass.
#include <cmath>

#include "engine/log/LogCapture.h"
#include "tests/engine/physics/PhysicsTestScene.h"

namespace engine::test {
namespace {

// Each test builds its own bodies in the inherited world, and the numbers below rest on a step of
// 0.02 s, so 50 steps are one second.
class Bodies : public PhysicsTestScene {};

TEST_F(Bodies, GravityCanBeSwitchedOffPerBody) {
    const BodyId falling = Dynamic({0, 10, 0}, ColliderShape::Sphere(0.5f));
    const BodyId floating = Dynamic({5, 10, 0}, ColliderShape::Sphere(0.5f), 1.0f, false);
    Run(50);
    // One second of free fall gives about 9.81 m/s downwards. The 0.05 tolerance leaves room for
    // small integration differences, while the floating body must hold its height almost exactly.
    EXPECT_NEAR(world.GetVelocity(falling).y, -9.81f, 0.05f);
    EXPECT_NEAR(world.GetBodyPose(floating).position.y, 10.0f, 1e-5f);
    world.SetUseGravity(floating, true);
    Run(10);
    EXPECT_LT(world.GetVelocity(floating).y, -1.0f);
}

TEST_F(Bodies, DragSlowsByTheStatedRule) {
    const BodyId b = Dynamic({0, 0, 0}, ColliderShape::Sphere(0.5f), 1.0f, false);
    world.SetDrag(b, 2.0f);
    world.SetVelocity(b, {10, 0, 0});
    world.Step(kStep);
    // The rule divides by 1 + step * drag, here 10 / 1.04 = 9.6154. Plain subtraction would give
    // 9.6 and exponential decay about 9.6079, so the 1e-4 tolerance tells the three rules apart.
    EXPECT_NEAR(world.GetVelocity(b).x, 10.0f / (1.0f + kStep * 2.0f), 1e-4f);
}

TEST_F(Bodies, FrozenAxesDoNotMove) {
    const BodyId b = Dynamic({0, 0, 0}, ColliderShape::Box({0.5f, 0.5f, 0.5f}), 1.0f, false);
    world.SetConstraints(b, kFreezeRotation | kFreezePositionY);
    // The impulse acts off centre and has a y part, so without the constraints it would lift the
    // box and spin it about all three axes. What remains free is z: 5 m/s for 1 kg, or about 1 m
    // after ten steps.
    world.AddForceAtPosition(b, {0, 5, 5}, {0.5f, 0.5f, 0}, ForceMode::Impulse);
    Run(10);
    EXPECT_EQ(world.GetAngularVelocity(b), Vector3::zero());
    EXPECT_NEAR(world.GetBodyPose(b).position.y, 0.0f, 1e-5f);
    EXPECT_GT(world.GetBodyPose(b).position.z, 0.4f);
    EXPECT_NEAR(Quaternion::Angle(world.GetBodyPose(b).rotation, Quaternion{}), 0.0f, 1e-3f);
}

TEST_F(Bodies, MovePositionGivesKinematicBodiesAVelocityAndTeleportDoesNot) {
    const BodyId b = Kinematic({0, 0, 0}, ColliderShape::Sphere(0.5f));
    world.MovePosition(b, {0.1f, 0, 0});
    world.MoveRotation(b, Quaternion::Euler(0, 90, 0));
    // The move targets are consumed by this step. Covering 0.1 m in 0.02 s is reported as 5 m/s,
    // which is how a kinematic body can push others.
    world.Step(kStep);
    EXPECT_NEAR(world.GetBodyPose(b).position.x, 0.1f, 1e-5f);
    EXPECT_NEAR(world.GetVelocity(b).x, 0.1f / kStep, 1e-2f);
    EXPECT_NEAR(Quaternion::Angle(world.GetBodyPose(b).rotation, Quaternion::Euler(0, 90, 0)), 0.0f, 0.1f);
    // With no new target the body stands still, so the velocity of the previous move must not
    // linger.
    world.Step(kStep);
    EXPECT_NEAR(world.GetVelocity(b).x, 0.0f, 1e-4f);
    // A jump of 4.9 m in one step would read as 245 m/s if setting the pose counted as motion.
    world.SetBodyPose(b, {{5, 0, 0}, {}});
    world.Step(kStep);
    EXPECT_NEAR(world.GetVelocity(b).x, 0.0f, 1e-4f);
}

TEST_F(Bodies, RestingBodiesFallAsleepAndWakeWhenPushed) {
    Floor();
    const BodyId b = Dynamic({0, 0.5f, 0}, ColliderShape::Box({0.5f, 0.5f, 0.5f}));
    // Four seconds of rest are enough for the box to fall asleep.
    Run(200);
    EXPECT_TRUE(world.IsSleeping(b));
    world.AddForce(b, {0, 5, 0}, ForceMode::VelocityChange);
    // This is checked before any step runs, so adding the force must itself wake the body.
    EXPECT_FALSE(world.IsSleeping(b));
    Run(2);
    EXPECT_GT(world.GetBodyPose(b).position.y, 0.55f);
}

TEST_F(Bodies, RenderPoseBlendsBetweenSteps) {
    const BodyId b = Dynamic({0, 0, 0}, ColliderShape::Sphere(0.5f), 1.0f, false);
    world.SetInterpolation(b, RigidbodyInterpolation::Interpolate);
    world.SetVelocity(b, {1, 0, 0});
    world.Step(kStep);
    // The fraction runs from the previous pose (x = 0) to the current one (x = 0.02), so 0.5 gives
    // 0.01.
    EXPECT_NEAR(world.GetRenderPose(b, 0.0f).position.x, 0.0f, 1e-5f);
    EXPECT_NEAR(world.GetRenderPose(b, 0.5f).position.x, 0.01f, 1e-5f);
    EXPECT_NEAR(world.GetRenderPose(b, 1.0f).position.x, 0.02f, 1e-5f);
    world.SetInterpolation(b, RigidbodyInterpolation::Extrapolate);
    // Extrapolation goes on from the current pose with the velocity: 0.02 + 0.5 * 0.02 = 0.03.
    // With interpolation off the fraction is ignored and the pose is the current one.
    EXPECT_NEAR(world.GetRenderPose(b, 0.5f).position.x, 0.03f, 1e-5f);
    world.SetInterpolation(b, RigidbodyInterpolation::None);
    EXPECT_NEAR(world.GetRenderPose(b, 0.5f).position.x, 0.02f, 1e-5f);
}

TEST_F(Bodies, OffsetCollidersMoveTheCentreOfMassButNotThePose) {
    BodyDesc d;
    d.type = BodyType::Rigid;
    d.useGravity = false;
    d.pose.position = {1, 2, 3};
    const BodyId b = world.CreateBody(d);
    ColliderDesc c;
    c.shape = ColliderShape::Sphere(0.5f);
    c.localPose.position = {0, 0, 2};
    world.AddCollider(b, c);
    EXPECT_EQ(world.GetBodyPose(b).position, (Vector3{1, 2, 3}));
    // The single collider supplies all the mass, so the centre of mass lies at its centre, z = 3 +
    // 2, while the body's pose keeps its own origin.
    EXPECT_EQ(world.GetWorldCenterOfMass(b), (Vector3{1, 2, 5}));
    // Turning the body a quarter about y swings the collider (and the centre of mass) to +x.
    world.SetBodyPose(b, {{1, 2, 3}, Quaternion::Euler(0, 90, 0)});
    EXPECT_NEAR(Vector3::Distance(world.GetWorldCenterOfMass(b), {3, 2, 3}), 0.0f, 1e-4f);
    PhysicsHit hit;
    // No step runs after the pose is set, so the ray also proves that queries see a moved collider
    // at once.
    ASSERT_TRUE(world.Raycast({3, 10, 3}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.body, b);
}

TEST_F(Bodies, BadInputIsRefusedWithAnError) {
    // The capture must exist before the first bad call, since the errors are counted at the end.
    LogCapture log;
    BodyDesc d;
    d.type = BodyType::Rigid;
    const BodyId rigid = world.CreateBody(d);
    ColliderDesc mesh;
    mesh.shape = ColliderShape::Mesh(std::make_shared<TriangleMeshData>());
    EXPECT_FALSE(world.AddCollider(rigid, mesh).valid());

    const BodyId fixed = world.CreateBody({});
    EXPECT_FALSE(world.AddCollider(fixed, mesh).valid()) << "no triangles";
    auto broken = std::make_shared<TriangleMeshData>();
    broken->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    // The third index, at position 2, names vertex 7 of 3. The last check looks for exactly these
    // numbers in the log.
    broken->indices = {0, 1, 7};
    mesh.shape = ColliderShape::Mesh(broken);
    EXPECT_FALSE(world.AddCollider(fixed, mesh).valid()) << "index out of range";
    ColliderDesc nan;
    nan.shape = ColliderShape::Sphere(std::nanf(""));
    EXPECT_FALSE(world.AddCollider(fixed, nan).valid());

    world.DestroyBody(rigid);
    world.SetMass(rigid, 3.0f);  // stale handle
    EXPECT_FALSE(world.IsValid(rigid));
    // One error is due from each of five bad calls: the mesh on a rigid body, the empty mesh, the
    // bad index, the NaN radius and the stale handle.
    EXPECT_GE(log.Count(LogLevel::Error), 5);
    EXPECT_TRUE(log.Has(LogLevel::Error, "index 2 is 7 but the mesh has 3 vertices"));
}

}  // namespace
}  // namespace engine::test
