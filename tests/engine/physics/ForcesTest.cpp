// Force modes and explosions, measured as velocity changes of free-floating bodies.
#include <cmath>

#include "tests/engine/physics/PhysicsTestScene.h"

namespace engine::test {
namespace {

class Forces : public PhysicsTestScene {};

struct ForceCase {
    const char* name;
    ForceMode mode;
    float expectedAfterCall;  // x velocity right after the call
    float expectedAfterStep;  // x velocity after one step
};

TEST_F(Forces, EachModeGivesItsVelocityChange) {
    // mass 2, force 10 along x, dt 0.02
    const ForceCase cases[] = {
        {"force", ForceMode::Force, 0.0f, 10.0f / 2.0f * kStep},
        {"acceleration", ForceMode::Acceleration, 0.0f, 10.0f * kStep},
        {"impulse", ForceMode::Impulse, 10.0f / 2.0f, 10.0f / 2.0f},
        {"velocity change", ForceMode::VelocityChange, 10.0f, 10.0f},
    };
    for (const ForceCase& c : cases) {
        SCOPED_TRACE(c.name);
        const BodyId b = Dynamic({0, 0, 0}, ColliderShape::Sphere(0.5f), 2.0f, false);
        world.AddForce(b, {10, 0, 0}, c.mode);
        EXPECT_NEAR(world.GetVelocity(b).x, c.expectedAfterCall, 1e-4f);
        world.Step(kStep);
        EXPECT_NEAR(world.GetVelocity(b).x, c.expectedAfterStep, 1e-4f);
        // Continuous modes act for one step only.
        world.Step(kStep);
        EXPECT_NEAR(world.GetVelocity(b).x, c.expectedAfterStep, 1e-4f);
        world.DestroyBody(b);
    }
}

TEST_F(Forces, TorqueModesFollowTheInertia) {
    // A sphere of mass 2 and radius 0.5 has inertia 2/5 m r^2 = 0.2.
    const float inertia = 0.4f * 2.0f * 0.25f;
    const ForceCase cases[] = {
        {"force", ForceMode::Force, 0.0f, 1.0f / inertia * kStep},
        {"acceleration", ForceMode::Acceleration, 0.0f, 1.0f * kStep},
        {"impulse", ForceMode::Impulse, 1.0f / inertia, 1.0f / inertia},
        {"velocity change", ForceMode::VelocityChange, 1.0f, 1.0f},
    };
    for (const ForceCase& c : cases) {
        SCOPED_TRACE(c.name);
        const BodyId b = Dynamic({0, 0, 0}, ColliderShape::Sphere(0.5f), 2.0f, false);
        world.AddTorque(b, {0, 1, 0}, c.mode);
        EXPECT_NEAR(world.GetAngularVelocity(b).y, c.expectedAfterCall, 1e-3f);
        world.Step(kStep);
        EXPECT_NEAR(world.GetAngularVelocity(b).y, c.expectedAfterStep, 1e-3f);
        world.DestroyBody(b);
    }
}

TEST_F(Forces, ForceAtAPointOffTheCentreAlsoSpins) {
    const BodyId b = Dynamic({0, 0, 0}, ColliderShape::Box({0.5f, 0.5f, 0.5f}), 1.0f, false);
    world.AddForceAtPosition(b, {0, 0, 1}, {0.5f, 0, 0}, ForceMode::Impulse);
    EXPECT_NEAR(world.GetVelocity(b).z, 1.0f, 1e-4f);
    // Torque r x F = (0.5, 0, 0) x (0, 0, 1) = (0, -0.5, 0) about a cube's inertia m/6 = 1/6.
    EXPECT_NEAR(world.GetAngularVelocity(b).y, -0.5f * 6.0f, 1e-3f);
}

TEST_F(Forces, KinematicBodiesIgnoreForces) {
    const BodyId b = Kinematic({0, 0, 0}, ColliderShape::Sphere(0.5f));
    world.AddForce(b, {100, 0, 0}, ForceMode::VelocityChange);
    world.AddExplosionForce(b, 100, {-1, 0, 0}, 10, 0, ForceMode::VelocityChange);
    world.Step(kStep);
    EXPECT_EQ(world.GetVelocity(b), Vector3::zero());
    EXPECT_EQ(world.GetBodyPose(b).position, Vector3::zero());
}

struct ExplosionCase {
    float gap;  // distance from the explosion to the sphere's surface
    float upwardsModifier;
    float expectedSpeed;
};

TEST_F(Forces, ExplosionFallsOffLinearlyWithDistanceToTheClosestPoint) {
    // Explosion of 100 (velocity change) at the origin with radius 10; a sphere of radius 0.5 on +x.
    const ExplosionCase cases[] = {
        {0.5f, 0.0f, 95.0f}, {2.0f, 0.0f, 80.0f}, {5.0f, 0.0f, 50.0f},
        {9.0f, 0.0f, 10.0f}, {10.5f, 0.0f, 0.0f},  // beyond the radius
        {5.0f, 3.0f, 50.0f},                       // lifted: same size, tilted up
    };
    for (const ExplosionCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "gap " << c.gap << " modifier " << c.upwardsModifier);
        const BodyId b = Dynamic({c.gap + 0.5f, 0, 0}, ColliderShape::Sphere(0.5f), 3.0f, false);
        world.AddExplosionForce(b, 100, {0, 0, 0}, 10, c.upwardsModifier, ForceMode::VelocityChange);
        const Vector3 v = world.GetVelocity(b);
        EXPECT_NEAR(v.magnitude(), c.expectedSpeed, 1e-3f);
        if (c.expectedSpeed > 0.0f) {
            // Outward from the explosion, moved down by the modifier, to the closest point (gap, 0, 0).
            const Vector3 expected = Vector3{c.gap, c.upwardsModifier, 0}.normalized();
            EXPECT_NEAR(v.normalized().x, expected.x, 1e-3f);
            EXPECT_NEAR(v.normalized().y, expected.y, 1e-3f);
            // Straight at the centre of a sphere it does not spin; lifted, it pushes off-centre and does.
            EXPECT_EQ(world.GetAngularVelocity(b).magnitude() > 1e-3f, c.upwardsModifier != 0.0f);
        }
        world.DestroyBody(b);
    }
}

TEST_F(Forces, ExplosionAsAForceActsOverTheNextStepAndSpinsAnOffCentreHit) {
    // A box whose closest point to the explosion lies on an edge away from the centre.
    const BodyId b = Dynamic({2, 1, 0}, ColliderShape::Box({0.5f, 0.5f, 0.5f}), 1.0f, false);
    world.AddExplosionForce(b, 500, {0, 0, 0}, 20, 0, ForceMode::Force);
    EXPECT_EQ(world.GetVelocity(b), Vector3::zero());
    world.Step(kStep);
    EXPECT_GT(world.GetVelocity(b).x, 0.0f);
    EXPECT_GT(world.GetAngularVelocity(b).magnitude(), 0.1f);
}

}  // namespace
}  // namespace engine::test
