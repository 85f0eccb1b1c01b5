// A four-wheeled raycast car on flat ground: accelerates, steers and brakes to a stop.
#include <cmath>

#include "tests/engine/physics/PhysicsTestScene.h"

namespace engine::test {
namespace {

// Checks that a raycast vehicle rests, drives, steers, brakes and goes away with its chassis. The
// fixture creates the chassis body first because the vehicle description refers to it by id, then
// lets the car settle so that each test starts from rest. Drive sets the controls and advances the
// world, and a later phase of a test continues from the pose and speed the earlier one left.
class Vehicle : public PhysicsTestScene {
  protected:
    void SetUp() override {
        Floor();
        BodyDesc d;
        d.type = BodyType::Rigid;
        d.mass = 800.0f;
        d.pose.position = {0, 1.0f, 0};
        chassis = world.CreateBody(d);
        ColliderDesc body;
        body.shape = ColliderShape::Box({0.9f, 0.3f, 2.0f});
        world.AddCollider(chassis, body);

        VehicleDesc v;
        v.chassis = chassis;
        for (float x : {-0.8f, 0.8f}) {
            // The sign of z gives a wheel its role: the pair at z = 1.4 steers and the pair at z =
            // -1.4 drives.
            for (float z : {1.4f, -1.4f}) {
                WheelDesc w;
                w.connectionPoint = {x, -0.2f, z};
                w.radius = 0.35f;
                w.suspensionRestLength = 0.3f;
                w.steered = z > 0.0f;
                w.driven = z < 0.0f;
                v.wheels.push_back(w);
            }
        }
        car = world.CreateVehicle(v);
        Run(50);  // settle on the springs
    }
    // Each call passes all three controls, so Drive(0, 3000, 0, 250) also cuts the engine and
    // straightens the wheels.
    void Drive(float engine, float brake, float steering, int steps) {
        world.SetVehicleControls(car, engine, brake, steering);
        Run(steps);
    }

    BodyId chassis;
    VehicleId car;
};

TEST_F(Vehicle, RestsOnItsWheels) {
    ASSERT_EQ(world.GetWheelCount(car), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(world.GetWheelState(car, i).grounded) << i;
    EXPECT_NEAR(world.GetVehicleSpeedKmh(car), 0.0f, 0.5f);
    EXPECT_GT(world.GetBodyPose(chassis).position.y, 0.5f);
}

TEST_F(Vehicle, AcceleratesForwardSteersRightAndBrakesToAStop) {
    Drive(4000, 0, 0, 100);
    const float speed = world.GetVehicleSpeedKmh(car);
    EXPECT_GT(speed, 20.0f);
    const Pose afterStraight = world.GetBodyPose(chassis);
    EXPECT_GT(afterStraight.position.z, 3.0f);
    EXPECT_NEAR(afterStraight.position.x, 0.0f, 0.3f);

    Drive(2000, 0, 20, 75);
    const Pose afterTurn = world.GetBodyPose(chassis);
    const Vector3 heading = afterTurn.rotation * Vector3::forward();
    // For a level unit vector, x = 0.2 is a turn of about 11.5 degrees.
    EXPECT_GT(heading.x, 0.2f) << "positive steering turns right";
    EXPECT_GT(afterTurn.position.x, afterStraight.position.x + 0.5f);

    Drive(0, 3000, 0, 250);
    EXPECT_NEAR(world.GetVehicleSpeedKmh(car), 0.0f, 0.5f);
    const Vector3 before = world.GetBodyPose(chassis).position;
    // A low speed could be a passing moment, so the car must also hold its place for 25 more
    // steps.
    Run(25);
    EXPECT_NEAR(Vector3::Distance(world.GetBodyPose(chassis).position, before), 0.0f, 0.02f);
}

TEST_F(Vehicle, ReverseGivesNegativeSpeed) {
    Drive(-3000, 0, 0, 60);
    EXPECT_LT(world.GetVehicleSpeedKmh(car), -5.0f);
    EXPECT_LT(world.GetBodyPose(chassis).position.z, -0.5f);
}

TEST_F(Vehicle, DestroyingTheChassisTakesTheVehicle) {
    world.DestroyBody(chassis);
    EXPECT_FALSE(world.IsValid(car));
    Run(2);
}

}  // namespace
}  // namespace engine::test
