/*
 * Drives a simulated car through whole engine frames and checks how it moves, rather than testing
 * single calculations. The fixture builds a floor and a car and lets the car settle, so each test
 * starts from rest with a ready controller. Tests then set inputs, run a number of frames and read
 * back speed, forces and position. Inputs are held until they are changed, so a throttle set once
 * keeps acting over later frames. The last tests cover the record of the player's active car and
 * the chase camera.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/sdk/vehicle/CarController.h"
#include "engine/sdk/vehicle/VehicleCamera.h"
#include "engine/sdk/vehicle/VehicleManager.h"
#include "engine/sdk/vehicle/VehicleWheel.h"

namespace engine {
namespace {

// A car with four wheels (front steered, rear driven) on a large flat floor, settled on its springs.
class CarTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SceneManager::CreateScene("Track");
        GameObject* floor = GameObject::Create("Floor");
        // The floor box is 1 thick, so its top lies at y = 0.
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->SetSize({400, 1, 400});

        GameObject* body = GameObject::Create("Car");
        // The car is put together while inactive and switched on at the end, so it first comes
        // alive with body, collider, wheels and controller all in place.
        body->SetActive(false);
        body->transform()->SetPosition({0, 1.0f, 0});
        body->AddComponent<Rigidbody>()->SetMass(800.0f);
        body->AddComponent<BoxCollider>()->SetSize({1.8f, 0.6f, 4.0f});
        for (float x : {-0.8f, 0.8f}) {
            for (float z : {1.4f, -1.4f}) {
                GameObject* w = GameObject::Create("Wheel");
                w->transform()->SetParent(body->transform(), false);
                // Wheel mounts sit 0.5 below the body's origin, so they start 0.5 above the floor
                // and the car drops onto its springs.
                w->transform()->SetLocalPosition({x, -0.5f, z});
                auto* wheel = w->AddComponent<VehicleWheel>();
                // Positive z is the front, so the front pair steers and the rear pair drives.
                wheel->steered = z > 0.0f;
                wheel->driven = z < 0.0f;
            }
        }
        car = body->AddComponent<CarController>();
        // Tests steer through the setters; only the keyboard test turns this back on.
        car->readKeyboard = false;
        body->SetActive(true);
        Frames(60);  // settle
        // A fatal failure here makes gtest skip the test body, so tests can use car without
        // checking it again.
        ASSERT_TRUE(car->isReady());
    }
    // Headless frames are 1/60 s; fixed steps 0.02 s.
    static void Frames(int n) { Engine::Steps(n); }
    Vector3 Position() const { return car->transform()->position(); }
    // Where the chase camera belongs: behind the car along its heading in the ground plane, raised.
    Vector3 ChasePlace(const VehicleCamera& camera) const {
        // The heading is flattened so that the car's pitch on its springs does not move the
        // expected place up or down.
        Vector3 heading = car->transform()->forward();
        heading.y = 0.0f;
        return Position() - heading.normalized() * camera.distance + Vector3{0, camera.height, 0};
    }

    CarController* car = nullptr;
};

TEST_F(CarTest, RestsOnItsFourWheels) {
    ASSERT_EQ(car->wheelCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(car->IsWheelGrounded(i)) << i;
    EXPECT_LT(car->speed(), 0.5f);
}

TEST_F(CarTest, AcceleratesSteersAndBrakesToAStop) {
    car->SetThrottleInput(1.0f);
    Frames(120);
    EXPECT_GT(car->speed(), 20.0f);
    // Taken as a copy, to measure the later turn against the end of the straight run.
    const Vector3 straight = Position();
    EXPECT_GT(straight.z, 3.0f);
    EXPECT_NEAR(straight.x, 0.0f, 0.3f);

    // The order is throttle, brake, steering: half throttle with full right here, full brake alone
    // further down.
    car->SetOnScreenInput(0.5f, 0.0f, 1.0f);
    Frames(90);
    EXPECT_GT(car->transform()->forward().x, 0.2f) << "steering right turns the car right";
    EXPECT_GT(Position().x, straight.x + 0.5f);
    EXPECT_NEAR(car->steerAngle(), car->maxSteerAngle, 1e-3f);

    car->SetOnScreenInput(0.0f, 1.0f, 0.0f);
    Frames(300);
    EXPECT_LT(car->speed(), 0.5f);
    const Vector3 stopped = Position();
    // A stopped car must also stay put: half a second later it may have crept less than 2 cm.
    Frames(30);
    EXPECT_LT(Vector3::Distance(Position(), stopped), 0.02f);
}

TEST_F(CarTest, ThrottleBackBrakesFirstThenReverses) {
    car->SetThrottleInput(1.0f);
    Frames(90);
    car->SetThrottleInput(-1.0f);
    // Three frames are 0.05 seconds, at least two fixed steps. That is enough for the new input to
    // reach the physics while the car still rolls forward, so it must brake and not yet drive.
    Frames(3);
    EXPECT_GT(car->brakeForce(), 0.0f);
    EXPECT_EQ(car->engineForce(), 0.0f);
    Frames(400);
    EXPECT_LT(car->signedSpeedKmh(), -3.0f);
    // speed() has no sign, so it can be compared with the reverse limit directly, with 1 km/h of
    // slack.
    EXPECT_LE(car->speed(), car->maxReverseSpeedKmh + 1.0f);
}

// The name becomes the end of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct NoDriveCase {
    const char* name;
    bool canControl;
    bool engineRunning;
};

class NoDrive : public CarTest, public ::testing::WithParamInterface<NoDriveCase> {};

// Full throttle is applied in each case; either flag being false must be enough to keep the engine
// force at zero.
TEST_P(NoDrive, TheCarStaysWhereItIs) {
    car->canControl = GetParam().canControl;
    car->SetEngineRunning(GetParam().engineRunning);
    car->SetThrottleInput(1.0f);
    const Vector3 start = Position();
    Frames(120);
    EXPECT_LT(car->speed(), 0.5f);
    EXPECT_LT(Vector3::Distance(Position(), start), 0.1f);
    EXPECT_EQ(car->engineForce(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, NoDrive,
                         ::testing::Values(NoDriveCase{"NoDriver", false, true},
                                           NoDriveCase{"EngineOff", true, false},
                                           NoDriveCase{"Neither", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CarTest, StoppingTheEngineBringsAMovingCarToRest) {
    car->SetThrottleInput(1.0f);
    Frames(90);
    // Makes sure the car is really moving, or the check for rest below would pass without showing
    // anything.
    ASSERT_GT(car->speed(), 10.0f);
    car->StopEngine();
    Frames(400);
    EXPECT_LT(car->speed(), 0.5f);
    car->StartEngine();
    Frames(60);
    EXPECT_GT(car->speed(), 5.0f) << "the input held; the restarted engine drives again";
}

TEST_F(CarTest, KeyboardDrivesOnlyTheControlledCar) {
    car->readKeyboard = true;
    InputSystem::InjectKey(KeyCode::W, true);
    InputSystem::InjectKey(KeyCode::D, true);
    Frames(90);
    EXPECT_GT(car->speed(), 10.0f);
    EXPECT_GT(car->steerAngle(), 0.0f);
    // Both keys are still held here, so the car comes to rest because control was taken away, not
    // because the input ended.
    car->canControl = false;
    Frames(300);
    EXPECT_LT(car->speed(), 0.5f);
    // The keys are let go and one more frame is run, so that no held key is left behind in the
    // input system.
    InputSystem::InjectKey(KeyCode::W, false);
    InputSystem::InjectKey(KeyCode::D, false);
    Frames(1);
}

TEST_F(CarTest, ActivePlayerVehicleReadsAsNoneOnceTheCarIsGone) {
    int changes = 0;
    VehicleManager::activePlayerVehicleChanged().Subscribe([&](CarController*) { ++changes; });
    VehicleManager::SetActivePlayerVehicle(car);
    // Setting the same car again is no change, so the count must stay at 1.
    VehicleManager::SetActivePlayerVehicle(car);
    EXPECT_EQ(VehicleManager::activePlayerVehicle(), car);
    EXPECT_EQ(changes, 1);
    DestroyImmediate(car->gameObject());
    // The manager must report none instead of handing out a pointer to the destroyed car.
    EXPECT_EQ(VehicleManager::activePlayerVehicle(), nullptr);
    VehicleManager::SetActivePlayerVehicle(nullptr);
    Frames(2);
}

TEST_F(CarTest, ChaseCameraFollowsItsTargetWhileActive) {
    GameObject* go = GameObject::Create("VehicleCamera");
    // Starts far from the car, so that the jump made by SetTarget cannot be mistaken for a camera
    // that was already there.
    go->transform()->SetPosition({50, 50, 50});
    auto* camera = go->AddComponent<VehicleCamera>();
    camera->SetTarget(car);
    // No frame has run since SetTarget, so the camera must have been placed by the call itself.
    EXPECT_LT(Vector3::Distance(go->transform()->position(), ChasePlace(*camera)), 0.01f)
        << "jumps to its place";

    car->SetThrottleInput(1.0f);
    Frames(120);
    Vector3 toCar = Position() - go->transform()->position();
    // A dot product above 0.95 means the camera looks within about 18 degrees of the car.
    EXPECT_GT(Vector3::Dot(go->transform()->forward(), toCar.normalized()), 0.95f) << "faces the car";
    EXPECT_LT(std::abs(toCar.z), camera->distance + 2.0f) << "keeps up";

    camera->Deactivate();
    EXPECT_FALSE(camera->isActive());
    const Vector3 parked = go->transform()->position();
    Frames(60);
    // The throttle is still held and the car drives on, so an exactly equal position shows that
    // the camera no longer follows.
    EXPECT_EQ(go->transform()->position(), parked);

    // The car has moved on for a second by now; activating must catch up at once, again before any
    // frame runs.
    camera->Activate();
    EXPECT_LT(Vector3::Distance(go->transform()->position(), ChasePlace(*camera)), 0.01f) << "jumps again";
}

}  // namespace
}  // namespace engine
