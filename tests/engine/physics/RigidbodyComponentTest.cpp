// Rigidbody components through objects and frames: forces, explosions, run-time switches, the two-way
// sync between transforms and bodies, and compound bodies from child colliders.
#include <cmath>

#include "engine/log/LogCapture.h"
#include "tests/engine/physics/ComponentScene.h"

namespace physicstest {
namespace {

using namespace engine;

class RigidbodyComponent : public ComponentScene {};

TEST_F(RigidbodyComponent, ForceModesGiveTheirVelocityChange) {
    struct Case {
        ForceMode mode;
        Vector3 expected;  // for a push of (10, 0, 0) on a 2 kg body over one 0.02 s step
    };
    const Case cases[] = {
        {ForceMode::Force, {10.0f / 2.0f * kStep, 0, 0}},
        {ForceMode::Acceleration, {10.0f * kStep, 0, 0}},
        {ForceMode::Impulse, {10.0f / 2.0f, 0, 0}},
        {ForceMode::VelocityChange, {10.0f, 0, 0}},
    };
    for (const Case& c : cases) {
        Rigidbody* body = Ball("Ball", {0, 5, 0}, 0.5f, 2.0f);
        body->SetUseGravity(false);
        body->AddForce({10, 0, 0}, c.mode);
        Frames(1);
        EXPECT_NEAR(body->velocity().x, c.expected.x, 1e-4f) << static_cast<int>(c.mode);
        // The force is spent: the next step leaves the velocity as it is.
        Frames(1);
        EXPECT_NEAR(body->velocity().x, c.expected.x, 1e-4f) << static_cast<int>(c.mode);
        Destroy(body->gameObject());
        Frames(1);
    }
}

TEST_F(RigidbodyComponent, RelativeForceTurnsWithTheBody) {
    Rigidbody* body = Ball("Ball", {0, 5, 0});
    body->SetUseGravity(false);
    body->transform()->SetRotation(Quaternion::AngleAxis(90, Vector3::up()));
    Frames(1);
    body->AddRelativeForce({0, 0, 3}, ForceMode::VelocityChange);  // local forward is world right
    Frames(1);
    EXPECT_NEAR(body->velocity().x, 3.0f, 1e-3f);
    EXPECT_NEAR(body->velocity().z, 0.0f, 1e-3f);
}

TEST_F(RigidbodyComponent, ExplosionPushesOutwardWithLinearFalloff) {
    // Impulse mode, so the velocity change is force / mass at once: 20 * (1 - d / 10) for a 1 kg ball
    // whose nearest surface point is d from the explosion at the origin.
    struct Case {
        Vector3 position;  // ball centre (radius 0.5)
        float distance;    // from the explosion to the ball's surface
    };
    const Case cases[] = {
        {{2.5f, 5, 0}, 2.0f}, {{0, 5, 5.5f}, 5.0f}, {{-8.5f, 5, 0}, 8.0f}, {{11, 5, 0}, 10.5f}};
    for (const Case& c : cases) {
        Rigidbody* body = Ball("Ball", c.position);
        body->SetUseGravity(false);
        Frames(1);
        const Vector3 explosion{0, 5, 0};
        body->AddExplosionForce(20.0f, explosion, 10.0f, 0.0f, ForceMode::Impulse);
        const float expected = c.distance > 10.0f ? 0.0f : 20.0f * (1.0f - c.distance / 10.0f);
        const Vector3 v = body->velocity();
        EXPECT_NEAR(v.magnitude(), expected, 1e-3f) << c.distance;
        if (expected > 0.0f) {
            EXPECT_GT(Vector3::Dot(v, c.position - explosion), 0.0f) << "outward";
        }
        Destroy(body->gameObject());
        Frames(1);
    }
}

TEST_F(RigidbodyComponent, ExplosionUpwardsModifierLifts) {
    Rigidbody* body = Ball("Ball", {3, 0.5f, 0});
    Floor();
    Frames(1);
    body->AddExplosionForce(10.0f, {0, 0.5f, 0}, 10.0f, 3.0f, ForceMode::Impulse);
    EXPECT_GT(body->velocity().y, 1.0f);
    EXPECT_GT(body->velocity().x, 0.0f);
}

TEST_F(RigidbodyComponent, KinematicSwitchAtRunTime) {
    Rigidbody* body = Ball("Ball", {0, 50, 0});
    Frames(10);
    const float falling = body->velocity().y;
    ASSERT_LT(falling, -1.0f);
    body->SetIsKinematic(true);
    const float heldAt = body->transform()->position().y;
    Frames(10);
    EXPECT_NEAR(body->transform()->position().y, heldAt, 1e-4f) << "a kinematic body stays where it is";
    body->AddForce({0, 1000, 0}, ForceMode::Impulse);
    Frames(1);
    EXPECT_NEAR(body->transform()->position().y, heldAt, 1e-4f) << "and ignores forces";
    body->SetIsKinematic(false);
    Frames(10);
    EXPECT_LT(body->transform()->position().y, heldAt - 0.1f) << "dynamic again, it falls";
}

TEST_F(RigidbodyComponent, TransformAndBodyStayInStepBothWays) {
    Floor();
    Rigidbody* ball = Ball("Ball", {0, 5, 0});
    Frames(40);
    // The body falls and writes its pose into the transform.
    const float fallen = ball->transform()->position().y;
    EXPECT_LT(fallen, 4.0f);
    EXPECT_NEAR(ball->position().y, fallen, 1e-5f);

    // Game code moves the transform: the body is teleported there at the next step.
    ball->transform()->SetPosition({20, 3, 0});
    Frames(1);
    EXPECT_NEAR(ball->position().x, 20.0f, 1e-4f);
    EXPECT_NEAR(ball->transform()->position().x, 20.0f, 1e-4f);
    EXPECT_LT(ball->position().y, 3.0f);

    // A kinematic body moved by its transform: a ray finds it at the new place.
    Rigidbody* platform = Crate("Platform", {0, 10, 0});
    platform->SetIsKinematic(true);
    platform->transform()->SetPosition({-10, 10, 0});
    Frames(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({-10, 20, 0}, Vector3::down(), hit));
    EXPECT_EQ(hit.rigidbody, platform);
    EXPECT_NEAR(hit.point.y, 10.5f, 1e-3f);

    // A static collider moved and scaled by its transform.
    BoxCollider* wall = Box("Wall", {30, 1, 0}, {1, 2, 1});
    wall->transform()->SetPosition({40, 1, 0});
    wall->transform()->SetLocalScale({1, 3, 1});
    Frames(1);
    ASSERT_TRUE(Physics::Raycast({40, 20, 0}, Vector3::down(), hit));
    EXPECT_EQ(hit.collider, wall);
    EXPECT_NEAR(hit.point.y, 4.0f, 1e-3f) << "centre 1, half height 1 scaled by 3";
    EXPECT_FALSE(Physics::Raycast({30, 20, 0}, Vector3::down(), hit, 18.0f));
}

TEST_F(RigidbodyComponent, MovePositionCarriesAKinematicBodyAndWritesTheTransform) {
    Rigidbody* platform = Crate("Platform", {0, 1, 0});
    platform->SetIsKinematic(true);
    Frames(1);
    platform->MovePosition({1, 1, 0});
    Frames(1);
    EXPECT_NEAR(platform->transform()->position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(platform->position().x, 1.0f, 1e-4f);
}

TEST_F(RigidbodyComponent, ChildCollidersJoinTheParentsBody) {
    Floor();
    GameObject* root = Object("Dumbbell", {0, 3, 0});
    BoxCollider* left = Box("Left", {-1, 0, 0}, {0.5f, 0.5f, 0.5f}, root->transform());
    Rigidbody* body = root->AddComponent<Rigidbody>();
    BoxCollider* right = Box("Right", {1, 0, 0}, {0.5f, 0.5f, 0.5f}, root->transform());
    EXPECT_EQ(left->attachedRigidbody(), body) << "adopted when the body arrived";
    EXPECT_EQ(right->attachedRigidbody(), body) << "joined on its own";
    EXPECT_FALSE(left->isStatic());

    Frames(60);
    // Falls as one body and lands on both ends.
    EXPECT_NEAR(left->transform()->position().y, 0.25f, 0.02f);
    EXPECT_NEAR(right->transform()->position().y, 0.25f, 0.02f);
    EXPECT_NEAR(Vector3::Distance(left->transform()->position(), right->transform()->position()), 2.0f,
                1e-3f);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({1, 5, 0}, Vector3::down(), hit));
    EXPECT_EQ(hit.collider, right);
    EXPECT_EQ(hit.rigidbody, body);
    EXPECT_EQ(hit.transform, root->transform()) << "the body's transform, not the child's";

    // Without the body the colliders stay where they are, as static geometry.
    Destroy(body);
    Frames(2);
    EXPECT_EQ(left->attachedRigidbody(), nullptr);
    EXPECT_TRUE(left->isStatic());
    ASSERT_TRUE(Physics::Raycast({-1, 5, 0}, Vector3::down(), hit));
    EXPECT_EQ(hit.collider, left);
    EXPECT_EQ(hit.rigidbody, nullptr);
}

TEST_F(RigidbodyComponent, NestedBodiesEachShowTheirOwnPose) {
    // A body under another body in one hierarchy: the parent falls, the child floats. Writing the
    // parent's pose (stepped or interpolated) drags the child's transform; the child must still show its
    // own body, and must not be teleported to where it was dragged.
    for (const bool interpolated : {false, true}) {
        SCOPED_TRACE(interpolated ? "interpolated parent" : "plain parent");
        Time::SetFixedRealDelta(interpolated ? 1.0 / 60.0 : kStep);
        Rigidbody* parent = Ball("Parent", {0, 20, 0});
        if (interpolated) parent->SetInterpolation(RigidbodyInterpolation::Interpolate);
        GameObject* childObject = Object("Child", {3, 0, 0}, parent->transform());
        childObject->AddComponent<SphereCollider>();
        Rigidbody* child = childObject->AddComponent<Rigidbody>();
        child->SetUseGravity(false);
        for (int i = 0; i < 40; ++i) {
            Frames(1);
            EXPECT_NEAR(child->transform()->position().y, 20.0f, 1e-3f) << "frame " << i;
        }
        EXPECT_NEAR(child->position().y, 20.0f, 1e-3f);
        EXPECT_LT(parent->transform()->position().y, 19.0f);
        Destroy(parent->gameObject());
        Frames(1);
    }
}

TEST_F(RigidbodyComponent, InterpolatedTransformsLieBetweenSteps) {
    Time::SetFixedRealDelta(1.0 / 60.0);
    Rigidbody* body = Ball("Ball", {0, 0, 0});
    body->SetUseGravity(false);
    body->SetInterpolation(RigidbodyInterpolation::Interpolate);
    body->SetVelocity({6, 0, 0});
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        const float shown = body->transform()->position().x;
        const float physics = body->position().x;
        EXPECT_LE(shown, physics + 1e-4f) << "frame " << i;
        EXPECT_GE(shown, physics - 6.0f * kStep - 1e-4f) << "frame " << i;
    }
    // Over 30 frames of 1/60 s the shown position keeps pace with time, within one step.
    EXPECT_NEAR(body->transform()->position().x, 6.0f * 0.5f, 6.0f * kStep + 1e-3f);
}

TEST_F(RigidbodyComponent, VelocitySetBeforeTheBodyEntersIsKept) {
    GameObject* go = Object("Late", {0, 5, 0});
    go->SetActive(false);
    go->AddComponent<SphereCollider>();
    auto* body = go->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetVelocity({0, 0, 2});
    go->SetActive(true);
    Frames(1);
    EXPECT_NEAR(body->velocity().z, 2.0f, 1e-4f);
}

TEST_F(RigidbodyComponent, BadMassIsRefusedWithTheObjectNamed) {
    LogCapture logs;
    Rigidbody* body = Ball("Heavy", {0, 5, 0}, 0.5f, 3.0f);
    body->SetMass(-1.0f);
    EXPECT_TRUE(logs.Has(LogLevel::Error, "Heavy"));
    EXPECT_FLOAT_EQ(body->mass(), 3.0f);
}

}  // namespace
}  // namespace physicstest
