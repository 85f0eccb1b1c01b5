// Joints hold bodies against gravity the way their kind allows.
#include <cmath>

#include "tests/engine/physics/PhysicsTestScene.h"

namespace engine::test {
namespace {

class Joints : public PhysicsTestScene {};

TEST_F(Joints, FixedJointToTheWorldHoldsABodyInPlace) {
    const BodyId box = Dynamic({0, 5, 0}, ColliderShape::Box({0.5f, 0.5f, 0.5f}));
    JointDesc d;
    d.type = JointType::Fixed;
    d.body = box;
    const JointId joint = world.CreateJoint(d);
    ASSERT_TRUE(world.IsValid(joint));
    Run(50);
    EXPECT_NEAR(world.GetBodyPose(box).position.y, 5.0f, 0.02f);

    world.DestroyJoint(joint);
    Run(20);
    EXPECT_LT(world.GetBodyPose(box).position.y, 4.5f);
}

TEST_F(Joints, HingeSwingsAboutItsAxisOnly) {
    // A bar hinged at its left end about z: it swings down in the x-y plane.
    const BodyId bar = Dynamic({1, 5, 0}, ColliderShape::Box({1, 0.1f, 0.1f}));
    JointDesc d;
    d.type = JointType::Hinge;
    d.body = bar;
    d.anchor = {-1, 0, 0};
    d.axis = {0, 0, 1};
    world.CreateJoint(d);
    Run(40);
    const Pose p = world.GetBodyPose(bar);
    EXPECT_LT(p.position.y, 4.5f);
    EXPECT_NEAR(p.position.z, 0.0f, 0.02f);
    // The anchor stays put: the bar's left end is still at (0, 5, 0).
    const Vector3 end = p.position + p.rotation * Vector3{-1, 0, 0};
    EXPECT_NEAR(Vector3::Distance(end, {0, 5, 0}), 0.0f, 0.05f);
}

TEST_F(Joints, ConfigurableJointMovesBetweenConnectedBodies) {
    // A held box hangs from a kinematic hand; reconnecting it to nothing (the world) holds it where it is.
    const BodyId hand = Kinematic({0, 5, 0}, ColliderShape::Sphere(0.1f));
    const BodyId box = Dynamic({0, 4, 0}, ColliderShape::Box({0.3f, 0.3f, 0.3f}));
    JointDesc d;
    d.type = JointType::Configurable;
    d.body = box;
    d.connectedBody = hand;
    const JointId joint = world.CreateJoint(d);
    for (int i = 1; i <= 50; ++i) {
        world.MovePosition(hand, {0.04f * i, 5, 0});
        world.Step(kStep);
    }
    EXPECT_NEAR(world.GetBodyPose(box).position.x, 2.0f, 0.1f);
    EXPECT_NEAR(world.GetBodyPose(box).position.y, 4.0f, 0.1f);

    world.SetJointConnectedBody(joint, {});
    EXPECT_FALSE(world.GetJointConnectedBody(joint).valid());
    const Vector3 held = world.GetBodyPose(box).position;
    for (int i = 1; i <= 30; ++i) {
        world.MovePosition(hand, {2.0f + 0.04f * i, 5, 0});
        world.Step(kStep);
    }
    EXPECT_NEAR(Vector3::Distance(world.GetBodyPose(box).position, held), 0.0f, 0.1f);

    // Removing the hand's body takes only joints that use it; this one is on the world now.
    world.DestroyBody(hand);
    EXPECT_TRUE(world.IsValid(joint));
    world.DestroyBody(box);
    EXPECT_FALSE(world.IsValid(joint));
}

TEST_F(Joints, FreeAxesOfAConfigurableJointLetTheBodySlide) {
    const BodyId box = Dynamic({0, 5, 0}, ColliderShape::Box({0.3f, 0.3f, 0.3f}));
    JointDesc d;
    d.type = JointType::Configurable;
    d.body = box;
    d.yMotion = JointMotion::Free;  // a vertical rail
    world.CreateJoint(d);
    world.SetVelocity(box, {3, 0, 3});
    Run(30);
    const Vector3 p = world.GetBodyPose(box).position;
    EXPECT_LT(p.y, 4.0f);
    EXPECT_NEAR(p.x, 0.0f, 0.05f);
    EXPECT_NEAR(p.z, 0.0f, 0.05f);
}

}  // namespace
}  // namespace engine::test
