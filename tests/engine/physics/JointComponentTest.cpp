// Joint components: holding to the world, hinges, and connected bodies changed at run time.
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "tests/engine/physics/ComponentScene.h"

namespace physicstest {
namespace {

using namespace engine;

class JointComponent : public ComponentScene {};

TEST_F(JointComponent, FixedJointWithoutAConnectedBodyHoldsToTheWorld) {
    Rigidbody* lamp = Crate("Lamp", {0, 5, 0});
    auto* joint = lamp->gameObject()->AddComponent<FixedJoint>();
    Frames(50);
    EXPECT_TRUE(joint->isConnected());
    EXPECT_NEAR(lamp->position().y, 5.0f, 0.01f);
    joint->SetEnabled(false);
    Frames(30);
    EXPECT_LT(lamp->position().y, 4.0f) << "released, it falls";
}

TEST_F(JointComponent, HingeSwingsAboutItsAxis) {
    Rigidbody* door = Crate("Door", {0, 5, 0});
    auto* hinge = door->gameObject()->AddComponent<HingeJoint>();
    hinge->SetAnchor({-2, 0, 0});  // a hinge 2 m to the side: the door swings down about z
    hinge->SetAxis({0, 0, 1});
    Frames(60);
    const Vector3 p = door->position();
    EXPECT_NEAR(Vector3::Distance(p, {-2, 5, 0}), 2.0f, 0.02f) << "it keeps its distance from the hinge";
    EXPECT_LT(p.y, 4.5f);
    EXPECT_NEAR(p.z, 0.0f, 0.01f);
}

TEST_F(JointComponent, ConnectedBodyCanChangeAtRunTimeAndGoAway) {
    Rigidbody* anchorA = Crate("AnchorA", {0, 5, 0});
    anchorA->SetIsKinematic(true);
    Rigidbody* anchorB = Crate("AnchorB", {10, 5, 0});
    anchorB->SetIsKinematic(true);
    Rigidbody* load = Crate("Load", {0, 3, 0});
    auto* joint = load->gameObject()->AddComponent<ConfigurableJoint>();
    joint->SetConnectedBody(anchorA);
    Frames(10);
    EXPECT_NEAR(load->position().y, 3.0f, 0.01f);

    // Carried by A.
    anchorA->MovePosition({0, 7, 0});
    Frames(10);
    EXPECT_NEAR(load->position().y, 5.0f, 0.1f);

    // Re-attached to B where the bodies are now: it stays put while B moves away and follows B after.
    joint->SetConnectedBody(anchorB);
    anchorA->MovePosition({0, 0, 0});
    Frames(10);
    EXPECT_NEAR(load->position().y, 5.0f, 0.1f);
    anchorB->MovePosition({10, 6, 0});
    Frames(10);
    EXPECT_NEAR(load->position().y, 6.0f, 0.1f);

    // B goes away: the joint holds on to the world.
    Destroy(anchorB->gameObject());
    Frames(20);
    EXPECT_TRUE(joint->isConnected());
    EXPECT_NEAR(load->position().y, 6.0f, 0.1f);
    EXPECT_EQ(joint->connectedBody(), nullptr);
}

}  // namespace
}  // namespace physicstest
