// Cars on a real vehicle kit and physics floor: choosing the car, the ride's ad, getting in and out, the
// exit checks, the kill volumes and the car HUD.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/sdk/vehicle/CarController.h"
#include "engine/sdk/vehicle/VehicleCamera.h"
#include "engine/sdk/vehicle/VehicleManager.h"
#include "engine/sdk/vehicle/VehicleWheel.h"
#include "engine/ui/Button.h"
#include "game/core/combat/CombatTarget.h"
#include "game/core/combat/DamageHandler.h"
#include "game/core/combat/HealthController.h"
#include "game/core/ui/SimpleBlockUI.h"
#include "game/player/cars/Car.h"
#include "game/player/cars/CarDetector.h"
#include "game/player/cars/CarExitPosition.h"
#include "game/player/cars/CarKillCollider.h"
#include "game/player/cars/CarPart.h"
#include "game/player/cars/DontTakeCarDamage.h"
#include "game/player/cars/SceneCarController.h"
#include "game/player/cars/SceneCarUI.h"
#include "game/player/controllers/PlayerTransform.h"
#include "game/services/ads/AdsManager.h"

using namespace engine;

namespace {

// A level with a floor, a walking player (kinematic body with the car detector's 5 m trigger, a
// combat target, the published player transform), the chase camera and the scene's car controller.
// Cars are built on demand: four wheels, a CarPart on the chassis, one exit spot 3 m to the left (its capsule
// clear of the floor) and a tall kill volume above the roof (so it sweeps through things hung over the road).
class CarsTest : public ::testing::Test {
  protected:
    // Builds the floor first, then the player, the camera and last the controller, which is given
    // pointers to the others. The floor box is 1 high and centred at -0.5, so its top lies at y =
    // 0 and heights in the tests count from there.
    void SetUp() override {
        SceneManager::CreateScene("Road");
        GameObject* floor = GameObject::Create("Floor");
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->SetSize({400, 1, 400});

        player = GameObject::Create("Player");
        // The player is inactive until all its components are on it, so they come alive together
        // and can find each other.
        player->SetActive(false);
        player->transform()->SetPosition({0, 1, 0});
        auto* body = player->AddComponent<Rigidbody>();
        // A kinematic body is not pulled down by gravity, so the player stays at (0, 1, 0) and the
        // distances to the cars hold while frames run.
        body->SetIsKinematic(true);
        auto* range = player->AddComponent<SphereCollider>();
        range->SetRadius(5);
        range->SetIsTrigger(true);
        detector = player->AddComponent<CarDetector>();
        player->AddComponent<PlayerTransform>();
        player->AddComponent<HealthController>()->Init(100);
        player->AddComponent<DamageHandler>();
        target = player->AddComponent<CombatTarget>();
        target->SetIsAlly(true);
        player->SetActive(true);

        GameObject* cameraObject = GameObject::Create("CarCamera");
        camera = cameraObject->AddComponent<VehicleCamera>();
        // The chase camera starts switched off, so a test that finds it active after a ride begins
        // knows the controller switched it on.
        cameraObject->SetActive(false);

        controller = GameObject::Create("Cars")->AddComponent<SceneCarController>();
        controller->vehicleCamera = camera;
        controller->player = player;
        controller->playerCombatTarget = target;
    }

    // The chassis stays inactive until the wheels, exit spot, kill volume and kit are attached.
    // Nothing here fills exitPositions or carKillColliders, which the tests read, so the car
    // gathers them itself and needs its children in place by then.
    Car* MakeCar(Vector3 position, bool requiresAd = false) {
        GameObject* chassis = GameObject::Create("Car");
        chassis->SetActive(false);
        chassis->transform()->SetPosition(position);
        chassis->AddComponent<Rigidbody>()->SetMass(800);
        chassis->AddComponent<BoxCollider>()->SetSize({1.8f, 0.6f, 4.0f});
        // Wheels stand at the four corners. Those at z = 1.4 are in front and steer, those at z =
        // -1.4 are behind and drive.
        for (float x : {-0.8f, 0.8f})
            for (float z : {1.4f, -1.4f}) {
                GameObject* w = Child(chassis, "Wheel", {x, -0.5f, z});
                auto* wheel = w->AddComponent<VehicleWheel>();
                wheel->steered = z > 0;
                wheel->driven = z < 0;
            }
        Child(chassis, "Exit", {-3, 0, 0})->AddComponent<CarExitPosition>();
        // The box is 2 high and centred 2 above the chassis, so it covers heights 1 to 3 over the
        // chassis centre, clear of the body, whose top is at 0.3. Lengthwise it reaches 2.1 m to
        // the front and back.
        GameObject* volume = Child(chassis, "KillVolume", {0, 2, 0});
        auto* box = volume->AddComponent<BoxCollider>();
        box->SetSize({2, 2, 4.2f});
        box->SetIsTrigger(true);
        volume->AddComponent<CarKillCollider>()->damage = 25;

        auto* kit = chassis->AddComponent<CarController>();
        // The kit would otherwise read the keyboard for its inputs. With this off, the throttle a
        // test sets is the one the car uses.
        kit->readKeyboard = false;
        Car* car = chassis->AddComponent<Car>();
        car->requiresAdToSit = requiresAd;
        chassis->AddComponent<CarPart>()->car = car;
        chassis->SetActive(true);
        return car;
    }

    // Passing false keeps the child's local values instead of its world position when it gets a
    // parent. The offset set next is therefore relative to the parent, wherever the car stands.
    static GameObject* Child(GameObject* parent, const char* name, Vector3 local) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        go->transform()->SetLocalPosition(local);
        return go;
    }

    // A static box with hit points, standing at `position`.
    static HealthController* MakeVictim(Vector3 position, bool spared = false) {
        GameObject* go = GameObject::Create("Victim");
        go->transform()->SetPosition(position);
        go->AddComponent<BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
        auto* health = go->AddComponent<HealthController>();
        health->Init(100);
        go->AddComponent<DamageHandler>();
        if (spared) go->AddComponent<DontTakeCarDamage>();
        return health;
    }

    // A box on every layer over the car's exit spot.
    static GameObject* BlockExit(Car* car) {
        GameObject* block = GameObject::Create("Block");
        // The box is 2 high and its centre is raised by 1, so it fills the space from the exit
        // spot's level up to 2 above it, where the player's capsule would stand.
        block->transform()->SetPosition(car->exitPositions[0]->GetExitPosition() + Vector3{0, 1, 0});
        block->AddComponent<BoxCollider>()->SetSize({1.5f, 2, 1.5f});
        return block;
    }

    static void Frames(int n) { Engine::Steps(n); }
    // Headless frames are 1/60 s.
    static void Seconds(float s) { Engine::Steps(int(s * 60) + 1); }

    // These are filled by SetUp and point at objects of the scene. A test that destroys one, such
    // as the detector, must not use its pointer afterwards.
    GameObject* player = nullptr;
    CarDetector* detector = nullptr;
    CombatTarget* target = nullptr;
    VehicleCamera* camera = nullptr;
    SceneCarController* controller = nullptr;
};

// From the player at (0, 1, 0) the first car is about 2.8 m away and the second 4 m, both inside
// the 5 m trigger. The 4 m one is taken, so despite the method names the choice goes to the
// farthest car in range.
TEST_F(CarsTest, SittingEntersTheCarInRangeFarthestFromThePlayer) {
    Car* near = MakeCar({2, 1, 2});
    Car* far = MakeCar({-4, 1, 0});
    MakeCar({30, 1, 0});  // out of range
    // Half a second lets the cars settle on their wheels and the physics report their overlap with
    // the player's trigger. Before that the detector's list would be empty.
    Frames(30);
    ASSERT_EQ(detector->GetCarsInRange().size(), 2u);

    controller->SitInNearestCar();
    EXPECT_EQ(controller->GetActiveCar(), far);
    EXPECT_TRUE(far->IsActive());
    EXPECT_FALSE(near->IsActive());
    EXPECT_TRUE(far->GetCarController()->canControl);
    EXPECT_TRUE(far->GetCarController()->engineRunning());
    EXPECT_FALSE(near->GetCarController()->canControl);
    EXPECT_EQ(VehicleManager::activePlayerVehicle(), far->GetCarController());
    EXPECT_TRUE(camera->isActive());
    EXPECT_EQ(camera->target.get(), far->GetCarController());
    EXPECT_FALSE(player->activeSelf());
    EXPECT_FALSE(target->IsEnabled()) << "NPCs stop targeting a driving player";

    // Naming the car skips the choice by distance, so what refuses the call is the ride already in
    // progress.
    controller->GetInCar(near);
    EXPECT_EQ(controller->GetActiveCar(), far) << "a driving player cannot jump into another car";
    EXPECT_FALSE(near->IsActive());
}

TEST_F(CarsTest, NoCarIsChosenWithoutOneInRangeOrWithoutADetector) {
    MakeCar({40, 1, 0});
    Frames(30);
    Car* chosen = nullptr;
    EXPECT_FALSE(controller->TryGetNearestCarToSit(chosen));
    controller->SitInNearestCar();
    EXPECT_EQ(controller->GetActiveCar(), nullptr);

    // The component is gone at once, without waiting for the end of the frame, so the next call
    // meets a controller that has no detector at all.
    engine::DestroyImmediate(detector);
    EXPECT_FALSE(controller->TryGetNearestCarToSit(chosen));
}

TEST_F(CarsTest, AnAdCarRequestsTheInterstitialOnItsFirstRideOnly) {
    auto* ads = GameObject::Create("Ads")->AddComponent<AdsManager>();
    int requests = 0;
    // No ad is loaded in this scene, so a request ends in AdNotReady and counting that event
    // counts the requests.
    ads->AdNotReady.Subscribe([&] { ++requests; });
    Car* car = MakeCar({3, 1, 0}, true);
    Frames(30);
    ASSERT_TRUE(car->GetAdRequiredToSit());

    controller->GetInCar(car);
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(ads->requestedInterstitialPlacement(), AdPlacement::SitInCar);
    EXPECT_EQ(controller->GetActiveCar(), car) << "the ride does not wait for the ad";
    EXPECT_FALSE(car->GetAdRequiredToSit());

    // The exit check needs about 0.5 s of riding before its first answer. 0.6 s is 37 frames, so
    // the answer is in and the player can get out.
    Seconds(0.6f);
    controller->GetOutOfCar();
    ASSERT_EQ(controller->GetActiveCar(), nullptr);
    // The second ride uses the same car. Its need for an ad was cleared on the first ride, so the
    // count stays at 1.
    controller->GetInCar(car);
    EXPECT_EQ(controller->GetActiveCar(), car);
    EXPECT_EQ(requests, 1);
}

TEST_F(CarsTest, GettingOutPutsThePlayerOnTheFreeSpotAndGivesTheCarBack) {
    Car* car = MakeCar({3, 1, 0});
    Frames(30);
    controller->GetInCar(car);
    Seconds(0.6f);
    ASSERT_TRUE(controller->PlayerCanExit());

    int updates = 0;
    // The listener is added after getting in, so the single update it counts belongs to getting
    // out.
    controller->OnUpdatedEvent.AddListener([&] { ++updates; });
    controller->GetOutOfCar();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(controller->GetActiveCar(), nullptr);
    EXPECT_FALSE(car->IsActive());
    EXPECT_FALSE(car->GetCarController()->canControl);
    EXPECT_FALSE(car->GetCarController()->engineRunning());
    EXPECT_EQ(VehicleManager::activePlayerVehicle(), nullptr);
    EXPECT_FALSE(camera->isActive());
    EXPECT_TRUE(player->activeSelf());
    EXPECT_LT(Vector3::Distance(player->transform()->position(), car->exitPositions[0]->GetExitPosition()),
              1e-3f);
    // What is checked above holds in the same frame as the call. The combat target is checked one
    // frame later, when it is enabled again.
    Frames(1);
    EXPECT_TRUE(target->IsEnabled());
}

// Two separate answers are tested here. PlayerCanExit is the result of the last periodic check and
// may be out of date, while GetOutOfCar tests the spots again at the moment of leaving. Either one
// can keep the driver in.
TEST_F(CarsTest, WithEveryExitBlockedTheDriverStaysInAndTheCheckTellsTheHud) {
    Car* car = MakeCar({3, 1, 0});
    Frames(30);
    controller->GetInCar(car);
    Seconds(0.6f);
    ASSERT_TRUE(car->GetHasFreeExitPositions());

    int changes = 0;
    controller->OnCanExitChangedEvent.AddListener([&] { ++changes; });
    GameObject* block = BlockExit(car);
    // Two frames let the physics take in the new box but are too few for the next periodic check.
    // The stored answer is still yes, so the refusal below comes from the test at the door.
    Frames(2);
    controller->GetOutOfCar();
    EXPECT_EQ(controller->GetActiveCar(), car) << "the fresh test at the door finds the spot taken";
    EXPECT_FALSE(player->activeSelf());

    Seconds(0.5f);  // one sweep: 0.5 s plus one frame for the single spot
    EXPECT_FALSE(controller->PlayerCanExit());
    EXPECT_EQ(changes, 1);
    controller->GetOutOfCar();
    EXPECT_EQ(controller->GetActiveCar(), car);

    // The box is removed at once, so the next periodic check finds the spot free. That is the
    // second change of the answer, after the one from free to blocked.
    engine::DestroyImmediate(block);
    Seconds(0.6f);
    EXPECT_TRUE(controller->PlayerCanExit());
    EXPECT_EQ(changes, 2);
    controller->GetOutOfCar();
    EXPECT_EQ(controller->GetActiveCar(), nullptr);
}

TEST_F(CarsTest, AnInactiveCarStopsCheckingItsExits) {
    Car* car = MakeCar({3, 1, 0});
    Frames(30);
    controller->GetInCar(car);
    Seconds(0.6f);
    controller->GetOutOfCar();
    int changes = 0;
    car->OnHasFreeExitPositionChangedEvent.AddListener([&] { ++changes; });
    // The spot is blocked after the ride has ended, and 2 s is time for about four checks. A car
    // that still checked would report a change.
    BlockExit(car);
    Seconds(2);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(car->GetHasFreeExitPositions()) << "the last answer of the ride stays";
}

// One row of the kill test. The first four fields set up the ride and the victim, and the last is
// what remains of the victim's 100 hit points.
struct KillCase {
    const char* name;
    float throttle;
    float minSpeedToDamage;
    bool spared;
    float expectedHp;
};

// Inherits the whole car scene and adds the row as a parameter, so each case starts from a fresh
// scene.
class CarKill : public CarsTest, public ::testing::WithParamInterface<KillCase> {};

// The victim is moved into the volume of a car driven for 1.5 s, then the car drives on through it.
TEST_P(CarKill, DamagesOnEntryOnlyAboveTheSpeedLimit) {
    const KillCase& c = GetParam();
    Car* car = MakeCar({3, 1, 0});
    car->minSpeedToDamage = c.minSpeedToDamage;
    // The victim waits far to the side of the car's path and well away from it, so it cannot be
    // touched before it is moved into the volume.
    HealthController* victim = MakeVictim({30, 3, 80}, c.spared);
    Frames(30);
    controller->GetInCar(car);
    car->GetCarController()->SetThrottleInput(c.throttle);
    Seconds(1.5f);
    if (c.throttle > 0) {
        // Makes sure the car is well above the limit of 2. Without this, a car that failed to pick
        // up speed would make the cases that expect no damage pass for the wrong reason.
        ASSERT_GT(car->GetCarController()->speed(), 10.0f);
    }

    // 1.5 m ahead and 2 m up lies inside the volume, which reaches 2.1 m ahead and from 1 to 3 m
    // up. At more than 10 m/s the car leaves the victim behind within the next 2 s, so there is
    // one entry.
    victim->transform()->SetPosition(car->transform()->position() + car->transform()->forward() * 1.5f +
                                     Vector3{0, 2, 0});
    Seconds(2);
    EXPECT_FLOAT_EQ(victim->Hp(), c.expectedHp);
}

// The volume's damage is 25, so one hit leaves 75 and a second would leave 50. The limit of 1000
// is beyond what the car can reach in 1.5 s, so that row is a fast car that does no harm.
INSTANTIATE_TEST_SUITE_P(Cases, CarKill,
                         ::testing::Values(KillCase{"Standing", 0, 2, false, 100},
                                           KillCase{"Fast", 1, 2, false, 75},
                                           KillCase{"BelowTheLimit", 1, 1000, false, 100},
                                           KillCase{"Spared", 1, 2, true, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CarsTest, AParkedCarHurtsNobodyEvenWhenPushed) {
    Car* car = MakeCar({3, 1, 0});
    Frames(30);
    // The push moves the car without anyone getting in. The volumes depend on the ride and not on
    // speed, so they stay inactive at 8 m/s.
    car->GetComponent<Rigidbody>()->SetVelocity({0, 0, 8});
    Frames(2);
    for (const auto& volume : car->carKillColliders)
        EXPECT_FALSE(volume->IsActive());
}

// The HUD with its two blocks and buttons, created before the scene's detector and controller exist.
class CarHudTest : public CarsTest {
  protected:
    // Turns the usual order round: the HUD runs for two frames with nothing to connect to, and
    // only then does the base SetUp build the player and the controller. The HUD has to keep
    // looking and connect later.
    void SetUp() override {
        GameObject* hud = GameObject::Create("CarHud");
        hud->SetActive(false);
        ui = hud->AddComponent<SceneCarUI>();
        ui->carActiveBlock = Child(hud, "Driving", {})->AddComponent<SimpleBlockUI>();
        ui->carNotActiveBlock = Child(hud, "Walking", {})->AddComponent<SimpleBlockUI>();
        ui->sitInNearestCarButton = Child(hud, "Sit", {})->AddComponent<Button>();
        ui->getOutOfCarButton = Child(hud, "GetOut", {})->AddComponent<Button>();
        ui->adRequiredIndicator = Child(hud, "AdMark", {});
        hud->SetActive(true);
        Frames(2);
        EXPECT_FALSE(ui->IsInitialized()) << "it waits for the detector and the controller";
        CarsTest::SetUp();
    }
    // Reads the object's own switch and not its parents', so it tells what the HUD set on this
    // part.
    bool Shown(const Component* part) const { return part->gameObject()->activeSelf(); }

    SceneCarUI* ui = nullptr;
};

TEST_F(CarHudTest, FollowsTheRideAndTheCarsInRange) {
    Frames(1);
    ASSERT_TRUE(ui->IsInitialized());
    Car* car = MakeCar({3, 1, 0}, true);
    Frames(30);
    EXPECT_TRUE(Shown(ui->sitInNearestCarButton.get()));
    EXPECT_TRUE(ui->adRequiredIndicator->activeSelf());
    EXPECT_FALSE(Shown(ui->getOutOfCarButton.get()));
    EXPECT_TRUE(ui->carNotActiveBlock->IsShown());

    // Invoking the click goes through the handler the HUD attached, so the test covers the way
    // from the button to the controller as well.
    ui->sitInNearestCarButton->onClick.Invoke();
    ASSERT_EQ(controller->GetActiveCar(), car);
    EXPECT_FALSE(Shown(ui->sitInNearestCarButton.get())) << "the hidden player's detector lists nothing";
    EXPECT_TRUE(ui->carActiveBlock->IsShown());
    EXPECT_FALSE(ui->carNotActiveBlock->IsShown());
    EXPECT_FALSE(Shown(ui->getOutOfCarButton.get())) << "no exit check has run yet";
    Seconds(0.6f);
    EXPECT_TRUE(Shown(ui->getOutOfCarButton.get()));

    GameObject* block = BlockExit(car);
    Seconds(0.6f);
    EXPECT_FALSE(Shown(ui->getOutOfCarButton.get()));
    engine::DestroyImmediate(block);
    // The wait lets the periodic check find the spot free again. Clicking sooner would meet the
    // stored answer from when it was blocked.
    Seconds(0.6f);

    ui->getOutOfCarButton->onClick.Invoke();
    EXPECT_EQ(controller->GetActiveCar(), nullptr);
    // The player was inactive during the ride, so its trigger must overlap the car again before
    // the detector lists it. That takes a few frames.
    Frames(3);
    EXPECT_TRUE(Shown(ui->sitInNearestCarButton.get()));
    EXPECT_FALSE(ui->adRequiredIndicator->activeSelf()) << "the ad was shown on the first ride";
    EXPECT_TRUE(ui->carNotActiveBlock->IsShown());
}

TEST_F(CarHudTest, DisablingTheDetectorEmptiesTheListAndHidesTheSitButton) {
    MakeCar({3, 1, 0});
    Frames(30);
    ASSERT_TRUE(Shown(ui->sitInNearestCarButton.get()));
    detector->SetEnabled(false);
    // No frame runs after the detector is disabled, so emptying the list and telling the HUD both
    // happen inside SetEnabled.
    EXPECT_TRUE(detector->GetCarsInRange().empty());
    EXPECT_FALSE(Shown(ui->sitInNearestCarButton.get()));
}

TEST_F(CarHudTest, DisablingTheHudUnsubscribesAndShowsTheWalkingBlock) {
    Car* car = MakeCar({3, 1, 0});
    Frames(30);
    controller->GetInCar(car);
    ASSERT_TRUE(ui->carActiveBlock->IsShown());
    ui->gameObject()->SetActive(false);
    // The ride is still on, yet the walking block is shown: disabling the HUD resets it to that
    // block, and it connects to the controller again only on a later frame. The checks before
    // Frames(1) see this state in between.
    ui->gameObject()->SetActive(true);
    EXPECT_FALSE(ui->carActiveBlock->gameObject()->activeSelf());
    EXPECT_TRUE(ui->carNotActiveBlock->gameObject()->activeSelf());
    EXPECT_FALSE(ui->sitInNearestCarButton->gameObject()->activeSelf());
    Frames(1);
    EXPECT_TRUE(ui->IsInitialized()) << "enabled again, it subscribes again";
}

}  // namespace
