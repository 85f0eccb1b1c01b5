// The wand's owner and keys: the controller's selection, binding and unlock test, the sandbox tool keys
// driving the wand, the line the drawer draws (straight and arc), and the timed destroyer of props.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WandScene.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/io/PreferenceStore.h"
#include "engine/log/LogCapture.h"
#include "engine/render/Material.h"
#include "game/player/wand/MagicWandController.h"
#include "game/player/wand/SandboxInputManager.h"
#include "game/player/wand/TimeDestroyer.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

// Provides three items that differ in how they can be unlocked: the ball is on the data's
// always-unlocked list, the crate is on the controller's own list, and the car is on neither, so
// it depends on a stored purchase.
class ControllerTest : public wandtest::WandScene {
  protected:
    void SetUp() override {
        WandScene::SetUp();
        // Content is added before whatever names it: the layer "Props" and the ball before the
        // wand data, and the crate before the set that makes it the default.
        testsupport::AddContent("project.json", R"({"layers": {"0": "Default", "9": "Props"}})");
        always = AddAsset<SpawnMeInfo>("data/Ball.asset.json", R"({"type": "SpawnMeInfo", "_id": "ball"})");
        local = AddAsset<SpawnMeInfo>("data/Crate.asset.json", R"({"type": "SpawnMeInfo", "_id": "crate"})");
        shop = AddAsset<SpawnMeInfo>("data/Car.asset.json", R"({"type": "SpawnMeInfo", "_id": "car"})");
        AddAsset<SpawnSetInfo>(
            "data/Set.asset.json",
            R"({"type": "SpawnSetInfo", "_defaultSpawnMe": {"asset": "data/Crate.asset.json"}})");
        data = AddAsset<MagicWandDataRepo>("data/Wand.asset.json", R"({"type": "MagicWandDataRepo",
            "_spawnSet": {"asset": "data/Set.asset.json"}, "_raycastLayerMask": ["Props"],
            "_alwaysUnlockedSpawnMe": [{"asset": "data/Ball.asset.json"}]})");
    }

    // Activates the controller only after its data and its own unlocked list are in place. A null
    // repo is allowed and is how the test without data gets its controller.
    MagicWandController* MakeController(MagicWandDataRepo* repo) {
        engine::GameObject* go = engine::GameObject::Create("WandController");
        go->SetActive(false);
        auto* controller = go->AddComponent<MagicWandController>();
        controller->magicWandDataRepo = engine::Ref<MagicWandDataRepo>(repo);
        controller->countAsUnlockedSpawnMe.emplace_back(local);
        go->SetActive(true);
        return controller;
    }

    SpawnMeInfo* always = nullptr;
    SpawnMeInfo* local = nullptr;
    SpawnMeInfo* shop = nullptr;
    MagicWandDataRepo* data = nullptr;
};

// Selection and binding may come in either order: an item chosen before Bind is held by the
// controller and handed to the wand on binding, while a later choice reaches the wand at once.
// Bind also gives the raycaster the data's layer mask, here Props, which is layer 9.
TEST_F(ControllerTest, StartsOnTheDefaultItemAndKeepsTheBoundWandInStep) {
    MagicWandController* controller = MakeController(data);
    EXPECT_EQ(MagicWandController::Instance.get(), controller);
    EXPECT_EQ(controller->SelectedSpawnMe(), local);
    std::vector<SpawnMeInfo*> switches;
    // Subscribed after the controller has started, so the default crate is not recorded. The final
    // list shows that each SetSpawnMe raises the event once, bound or not, and that Bind raises
    // none.
    controller->SpawnMeSwitchEvent.Subscribe([&](SpawnMeInfo* s) { switches.push_back(s); });

    controller->SetSpawnMe(shop);
    EXPECT_EQ(wand->SelectedSpawnMe(), nullptr) << "kept for the later binding";
    controller->Bind(wand);
    EXPECT_EQ(wand->SelectedSpawnMe(), shop);
    EXPECT_EQ(raycaster->_layerMask, engine::LayerMask::Of(9));
    controller->SetSpawnMe(always);
    EXPECT_EQ(wand->SelectedSpawnMe(), always);
    EXPECT_EQ(switches, (std::vector<SpawnMeInfo*>{shop, always}));
}

struct UnlockCase {
    const char* name;
    int boughtValue;  // below 0: never stored
    bool ballUnlocked, crateUnlocked, carUnlocked;
};

class Unlocks : public ControllerTest, public ::testing::WithParamInterface<UnlockCase> {};

// The purchase value is stored for all three items, so the cases also show that a stored 0 does
// not lock the ball or the crate, which are unlocked by their lists.
TEST_P(Unlocks, AlwaysListedSceneListedOrBoughtWithExactlyOne) {
    const UnlockCase& c = GetParam();
    for (const char* id : {"ball", "crate", "car"})
        if (c.boughtValue >= 0)
            engine::PreferenceStore::Get().SetInt(std::string("IsBought_") + id, c.boughtValue);
    MagicWandController* controller = MakeController(data);
    EXPECT_EQ(controller->IsSpawnMeUnlocked(always), c.ballUnlocked);
    EXPECT_EQ(controller->IsSpawnMeUnlocked(local), c.crateUnlocked);
    EXPECT_EQ(controller->IsSpawnMeUnlocked(shop), c.carUnlocked);
    EXPECT_FALSE(controller->IsSpawnMeUnlocked(nullptr));
}

// Just the car's result varies: 1 unlocks it, while a missing key, 0 and 2 do not, so the stored
// number is compared with one and not merely tested for being non-zero. The lambda turns the case
// name into the test's suffix, as in StoredTwo, and must give unique names made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Flags, Unlocks,
                         ::testing::Values(UnlockCase{"NeverStored", -1, true, true, false},
                                           UnlockCase{"StoredZero", 0, true, true, false},
                                           UnlockCase{"Bought", 1, true, true, true},
                                           UnlockCase{"StoredTwo", 2, true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The log capture has to exist before the controller, because the error is reported while
// MakeController runs. Binding without data must still work and leave the scene's list in force.
TEST_F(ControllerTest, WithoutDataItSaysSoAndSelectsNothing) {
    engine::LogCapture logs;
    MagicWandController* controller = MakeController(nullptr);
    EXPECT_TRUE(logs.Has(engine::LogLevel::Error, "no magicWandDataRepo assigned"));
    EXPECT_EQ(controller->SelectedSpawnMe(), nullptr);
    EXPECT_TRUE(controller->AllSpawnMeCategories().empty());
    controller->Bind(wand);
    EXPECT_TRUE(controller->IsSpawnMeUnlocked(local)) << "the scene's own list still counts";
}

// Adds an input manager with its own keys on top of a bound controller, so the tests act on the
// wand through key presses and not by calling it.
class SandboxKeysTest : public ControllerTest {
  protected:
    void SetUp() override {
        ControllerTest::SetUp();
        MakeController(data)->Bind(wand);
        // Must follow Bind, which sets the mask to Props. The boxes made by Body are not put on
        // that layer, so the aim would miss them with the data's mask.
        raycaster->SetLayerMask(engine::LayerMask::Everything());
        auto* input = engine::GameObject::Create("Input")->AddComponent<SandboxInputManager>();
        input->_toolAddKey = engine::KeyCode::Q;
        input->_toolRemoveKey = engine::KeyCode::R;
        input->_toolGrabKey = engine::KeyCode::G;
        engine::Engine::Step();
    }
    // Injects the key change and runs one frame, so its effect can be checked as soon as this
    // returns. The key stays down over later steps until it is injected as up.
    static void Key(engine::KeyCode key, bool down) {
        engine::InputSystem::InjectKey(key, down);
        engine::Engine::Step();
    }
};

// The add key governs the line and the grab key governs the hold, independently: letting go of Q
// hides the line but keeps the crate, and letting go of G drops it.
TEST_F(SandboxKeysTest, GrabWhileAddIsHeldTurnsTheLineIntoAnArcAndOutlivesTheAddKey) {
    auto* crate = Body<WandMe>("Crate", {0, 0, 5})->GetComponent<WandMe>();
    Key(engine::KeyCode::Q, true);
    ASSERT_TRUE(drawer->IsActive());
    EXPECT_EQ(line->positionCount(), 2) << "a straight ray";
    Key(engine::KeyCode::G, true);
    EXPECT_EQ(wand->GrabbedObject(), crate);
    EXPECT_EQ(line->positionCount(), drawer->_arcResolution) << "an arc to the held object";
    Key(engine::KeyCode::Q, false);
    EXPECT_FALSE(drawer->IsActive());
    EXPECT_FALSE(line->enabled());
    EXPECT_EQ(wand->GrabbedObject(), crate) << "held until the grab key goes up";
    engine::Engine::Steps(3);
    Key(engine::KeyCode::G, false);
    EXPECT_FALSE(wand->GrabbedObject());
}

TEST_F(SandboxKeysTest, RemoveActsOncePerPress) {
    engine::GameObject* first = Body<WandMe>("First", {0, 0, 5});
    engine::GameObject* second = Body<WandMe>("Second", {0, 0, 8});
    // These references turn false once their object is destroyed, which the raw pointers could not
    // show.
    const engine::Ref<engine::GameObject> firstRef(first), secondRef(second);
    // The aim runs along +z, so the box at z = 5 is hit before the one at z = 8. With the first
    // gone, five more frames of holding R leave the second alone, and it takes a release and a new
    // press to remove it.
    Key(engine::KeyCode::R, true);
    engine::Engine::Steps(5);
    EXPECT_FALSE(firstRef);
    EXPECT_TRUE(secondRef) << "holding the key removes nothing more";
    Key(engine::KeyCode::R, false);
    Key(engine::KeyCode::R, true);
    EXPECT_FALSE(secondRef);
}

TEST_F(ControllerTest, TheLineIsAStraightRayOrAnArcEndingOnTheGrabbedPoint) {
    MakeController(data)->Bind(wand);
    raycaster->SetLayerMask(engine::LayerMask::Everything());
    drawer->_maxDistance = 30;
    // The line uses local space, so moving the drawer to y = -1 raises each drawn point by 1
    // relative to the world: the muzzle at (0.5, -0.5, 0) becomes (0.5, 0.5, 0). The same shift is
    // applied to each expected point below.
    drawer->transform()->SetPosition({0, -1, 0});
    engine::GameObject* muzzle = engine::GameObject::Create("Muzzle");
    muzzle->transform()->SetPosition({0.5f, -0.5f, 0});
    wand->_muzzleTransform = engine::Ref<engine::Transform>(muzzle->transform());

    wand->OnButtonDown();
    engine::Engine::Step();
    const engine::Ray aim = raycaster->ScreenCenterRay();
    ASSERT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->GetPosition(0), (Vector3{0.5f, 0.5f, 0})) << "in the drawer's own space";
    EXPECT_LT((line->GetPosition(1) - (aim.GetPoint(30) - Vector3{0, -1, 0})).magnitude(), 1e-4f);
    wand->OnButtonUp();

    Body<WandMe>("Crate", {0, 0, 5})->GetComponent<WandMe>()->disableAnyMovement = true;
    wand->TryGrab();
    wand->OnButtonDown();
    engine::Engine::Step();
    const Vector3 a = wand->StartPoint() - Vector3{0, -1, 0};
    const Vector3 b = wand->MidPoint() - Vector3{0, -1, 0};
    const Vector3 c = wand->EndPoint() - Vector3{0, -1, 0};
    // The arc is a quadratic curve from a to c whose control point k lies 0.6 of the way from the
    // start to the middle point.
    const Vector3 k = a + (b - a) * 0.6f;
    ASSERT_EQ(line->positionCount(), 16);
    for (int i : {0, 1, 8, 14}) {
        // The step is 1/16 although the last index is 15, so point 8 sits at t = 0.5 and point 14
        // at 0.875. Point 15 would fall short at 0.9375, which is why it is placed on the end
        // point itself and checked apart.
        const float t = i / 16.0f;
        const Vector3 expected = Vector3::Lerp(Vector3::Lerp(a, k, t), Vector3::Lerp(k, c, t), t);
        EXPECT_LT((line->GetPosition(i) - expected).magnitude(), 1e-4f) << "point " << i;
    }
    EXPECT_EQ(line->GetPosition(15), c) << "the last point is the grabbed point itself";
    // The z and w parts hold the texture offset. Two frames have drawn a line, but the offset
    // equals one frame's time, so the straight ray did not scroll it.
    const Vector3 uv{line->material()->mainTextureScaleOffset.z, line->material()->mainTextureScaleOffset.w,
                     0};
    EXPECT_LT((uv - Vector3{-engine::Time::deltaTime(), 0, 0}).magnitude(), 1e-6f) << "the arc scrolls";
}

// A resolution of 0 is raised to two points, the start and the end. The drawer is not moved here,
// so its local space matches the world and EndPoint can be compared directly.
TEST_F(ControllerTest, AnArcOfTooFewPointsStillDrawsItsEnds) {
    MakeController(data)->Bind(wand);
    raycaster->SetLayerMask(engine::LayerMask::Everything());
    drawer->_arcResolution = 0;
    Body<WandMe>("Crate", {0, 0, 5});
    wand->TryGrab();
    wand->OnButtonDown();
    engine::Engine::Step();
    ASSERT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->GetPosition(1), wand->EndPoint());
}

// Sets up a lone prop with a grab target and its destroyer, without the wand scene; the tests call
// OnGrab and OnRelease themselves.
class TimeDestroyerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::GameObject* go = engine::GameObject::Create("Prop");
        prop = go;
        wandMe = go->AddComponent<WandMe>();
        destroyer = go->AddComponent<TimeDestroyer>();
        destroyer->wandMe = engine::Ref<WandMe>(wandMe);
        engine::Engine::Step();
    }
    // Counts 60 frames to the second and drops any fraction of a frame, so 19.5 s is 1170 steps.
    static void RunFor(float seconds) { engine::Engine::Steps(static_cast<int>(seconds * 60)); }

    engine::Ref<engine::GameObject> prop;
    WandMe* wandMe = nullptr;
    TimeDestroyer* destroyer = nullptr;
};

// The first release is followed by 15 s free and 10 s held, then a second release. The prop
// survives 19.5 s after that one and is gone by 20.5 s. Had the first countdown kept running, it
// would have ended long before.
TEST_F(TimeDestroyerTest, CountsFromTheLastRelease) {
    RunFor(30);
    EXPECT_TRUE(prop) << "never released";
    wandMe->OnGrab();
    wandMe->OnRelease();
    RunFor(15);
    wandMe->OnGrab();
    RunFor(10);
    wandMe->OnRelease();
    RunFor(19.5f);
    EXPECT_TRUE(prop) << "the first countdown was stopped by the grab";
    RunFor(1);
    EXPECT_FALSE(prop);
}

// Starting twice must leave one countdown, not two. If the earlier one lived on beside the new
// one, the grab could stop just the latest and the prop would vanish within the 30 s.
TEST_F(TimeDestroyerTest, AStartedTimerStartsOverSoAGrabStillStopsIt) {
    destroyer->StartDestroyTimer();
    RunFor(5);
    destroyer->StartDestroyTimer();
    wandMe->OnGrab();
    RunFor(30);
    EXPECT_TRUE(prop);
}

}  // namespace
