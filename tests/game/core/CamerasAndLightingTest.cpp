// Camera rigs (one active at a time, the previous kind remembered, a kind without a rig refused) and the
// scene-light animation of the main light and the ambient light together.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

#include "engine/content/ContentDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/core/Variant.h"
#include "engine/log/LogCapture.h"
#include "engine/render/RenderSettings.h"
#include "game/core/CamerasManager.h"
#include "game/core/LightingSceneManager.h"
#include "tests/support/ContentHelpers.h"

using namespace engine;

namespace {

using testsupport::AddContent;

// Loads in Single mode, so each call replaces the scene before it. At most ten frames are allowed,
// and a failed assertion leaves this helper but not the calling test.
void LoadScene(const std::string& name) {
    auto op = SceneManager::LoadSceneAsync(name, LoadSceneMode::Single);
    for (int i = 0; i < 10 && !op->isDone(); ++i)
        Engine::Step();
    ASSERT_TRUE(op->isDone() && !op->failed()) << name;
}

// Rigs as content gives them: the car rig starts active; there are two first-person rigs, so a switch
// must take the first; no rig is of kind Cutscene.
const char* kRigs = R"({"name": "Rigs", "objects": [
  {"id": "cams", "name": "Cameras", "components": [{"type": "CamerasManager", "_camHandlers": [
    {"ref": "car"}, {"ref": "fps"}, {"ref": "driver"}, {"ref": "fps2"}]}]},
  {"id": "car", "name": "car", "components": [{"type": "MyCameraHandler", "_cameraType": "Car"}],
   "children": [{"name": "CarCam", "components": [{"type": "Camera"}]}]},
  {"id": "fps", "name": "fps", "active": false, "components": [{"type": "MyCameraHandler", "_cameraType": "Fps"}],
   "children": [{"name": "Head", "children": [{"name": "FpsCam", "components": [{"type": "Camera"}]}]}]},
  {"id": "driver", "name": "driver", "active": false,
   "components": [{"type": "MyCameraHandler", "_cameraType": "Driver"}],
   "children": [{"name": "DriverCam", "components": [{"type": "Camera"}]}]},
  {"id": "fps2", "name": "fps2", "active": false, "components": [{"type": "MyCameraHandler", "_cameraType": "Fps"}],
   "children": [{"name": "OtherFpsCam", "components": [{"type": "Camera"}]}]}]})";

// Loads the rigs and counts camera change events. SetUp is also called by hand between rows, so it
// must work again after an engine reset.
class CamerasTest : public ::testing::Test {
  protected:
    void SetUp() override {
        AddContent("scenes/Rigs.scene.json", kRigs);
        LoadScene("Rigs");
        ASSERT_TRUE(CamerasManager::Instance);
        // The manager comes from the scene just loaded, so the subscription has to follow the
        // load. A new scene brings a new manager, and this counter hears nothing from that one
        // unless it subscribes again.
        CamerasManager::Instance->CamChangedEvent.Subscribe([this] { ++changes_; });
    }

    static CamerasManager& Manager() { return *CamerasManager::Instance; }
    // The rig at `index` of the manager's list, active or not.
    static GameObject* Rig(size_t index) { return Manager()._camHandlers.at(index)->gameObject(); }

    // The names of the active rigs, in content order.
    static std::string ActiveRigs() {
        // Relies on GameObject::Find passing over inactive objects. Two active rigs would show as
        // "car fps", so comparing the text checks both which rig is on and that it is the only
        // one.
        std::string active;
        for (const char* name : {"car", "fps", "driver", "fps2"})
            if (GameObject::Find(name)) active += std::string(active.empty() ? "" : " ") + name;
        return active;
    }

    int changes_ = 0;
};

// One run of requests, separated by spaces, with the state expected after the last of them. The
// number of changes covers the whole run, including switches back.
struct SwitchRow {
    const char* name;
    const char* requests;  // kinds, or "prev" for SwitchToPrevCamera
    const char* state;
    const char* activeRigs;
    int changes;
};

TEST_F(CamerasTest, SwitchesKeepOneRigActive) {
    // For "Fps Driver prev prev" the active kinds run Car, Fps, Driver, Fps, Driver: four changes,
    // since each switch back also swaps the remembered kind. With Cutscene refused after Driver,
    // the remembered kind is still Fps, so "prev" returns there as the third change.
    const SwitchRow rows[] = {
        {"a first request for Car changes nothing", "Car", "Car", "car", 0},
        {"a switch activates the first rig of its kind only", "Fps", "Fps", "fps", 1},
        {"requesting the active kind changes nothing", "Fps Fps", "Fps", "fps", 1},
        {"the previous kind of the first switch is Car", "Fps prev", "Car", "car", 2},
        {"A, B, back to A", "Fps Driver prev", "Fps", "fps", 3},
        {"A, B, back to A, back to B", "Fps Driver prev prev", "Driver", "driver", 4},
        {"a kind without a rig keeps the current rig", "Fps Cutscene", "Fps", "fps", 1},
        {"a refused kind is not remembered as previous", "Fps Driver Cutscene prev", "Fps", "fps", 3},
    };
    for (const SwitchRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Every row must start with Car active and no history, so the engine is reset and the
        // scene loaded again. The counter is cleared as well, because it belongs to the fixture
        // and survives the reset.
        ResetEngineForTests();
        changes_ = 0;
        SetUp();
        LogCapture logs;
        std::istringstream requests(row.requests);
        for (std::string request; requests >> request;) {
            if (request == "prev") {
                Manager().SwitchToPrevCamera();
                continue;
            }
            // Turns the name in the row into its enum value by way of the engine's enum table. A
            // misspelled kind stops the test here instead of becoming some other request.
            const std::optional<int64_t> kind = EngineEnumInfo(GameCameraType{}).ValueOf(request);
            ASSERT_TRUE(kind) << request;
            Manager().SetActiveCamera(GameCameraType(*kind));
        }
        EXPECT_EQ(GameCameraTypeName(Manager().State()), row.state);
        EXPECT_EQ(ActiveRigs(), row.activeRigs);
        EXPECT_EQ(changes_, row.changes);
        // Derived from the requests, so rows without Cutscene also check that no such warning was
        // logged.
        const bool refused = std::string(row.requests).find("Cutscene") != std::string::npos;
        EXPECT_EQ(logs.Has(LogLevel::Warning, "no camera rig of kind Cutscene"), refused);
    }
}

TEST_F(CamerasTest, TheActiveCameraIsTheActiveRigsCamera) {
    // The car rig is already active in the scene, yet the manager reports no camera until a switch
    // has gone through.
    EXPECT_EQ(Manager().ActiveCamera(), nullptr) << "no rig was chosen yet";
    EXPECT_EQ(Manager().ActiveCameraTransform(), nullptr);

    Manager().SetActiveCamera(GameCameraType::Fps);
    ASSERT_TRUE(Manager().ActiveCamera());
    // FpsCam sits two levels below its rig, under Head, so looking at the rig's direct children
    // would not find it.
    EXPECT_EQ(Manager().ActiveCamera()->gameObject()->name(), "FpsCam")
        << "found below the rig, while inactive";
    EXPECT_EQ(Manager().ActiveCameraTransform(), Manager().ActiveCamera()->transform());
    EXPECT_EQ(Camera::main(), Manager().ActiveCamera());

    // A rig without a camera reads as none.
    DestroyImmediate(Rig(2)->transform()->Find("DriverCam")->gameObject());
    // A rig that lost its camera is still a valid target for its kind. The switch goes ahead, and
    // the manager must report null instead of holding on to FpsCam.
    Manager().SetActiveCamera(GameCameraType::Driver);
    EXPECT_EQ(Manager().ActiveCamera(), nullptr);
    EXPECT_EQ(Manager().ActiveCameraTransform(), nullptr);
}

TEST_F(CamerasTest, ADestroyedRigIsPassedOverAndUnsubscribedListenersHearNothing) {
    // The manager's list keeps its entry for the destroyed rig, so the search has to skip it and
    // go on to the second Fps rig at the end of the list.
    DestroyImmediate(Rig(1));
    Manager().SetActiveCamera(GameCameraType::Fps);
    EXPECT_EQ(ActiveRigs(), "fps2") << "the next rig of the kind";

    int heard = 0;
    SubscriptionId id = Manager().CamChangedEvent.Subscribe([&] { ++heard; });
    // This switch is heard and the one to Car is not, which gives exactly 1. Both really change
    // the rig, so the silence comes from the unsubscription.
    Manager().SetActiveCamera(GameCameraType::Driver);
    Manager().CamChangedEvent.Unsubscribe(id);
    Manager().SetActiveCamera(GameCameraType::Car);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(ActiveRigs(), "car");
}

// Content binds the switches in event lists by handler name.
TEST_F(CamerasTest, SwitchesAreBindableHandlers) {
    // This scene replaces the one from SetUp and brings its own manager with two rigs, so the
    // calls below fetch the instance again.
    AddContent("scenes/Bound.scene.json", R"({"name": "Bound", "objects": [
      {"id": "cams", "name": "Cameras", "components": [{"type": "CamerasManager",
        "_camHandlers": [{"ref": "car"}, {"ref": "fps"}]}]},
      {"id": "car", "name": "car", "components": [{"type": "MyCameraHandler", "_cameraType": "Car"}]},
      {"id": "fps", "name": "fps", "active": false, "components": [{"type": "MyCameraHandler", "_cameraType": "Fps"}]}]})");
    LoadScene("Bound");
    const ClassInfo& cls = CamerasManager::StaticClass();
    const HandlerInfo* set = cls.FindHandler("SetActiveCamera");
    ASSERT_TRUE(set);
    // The enum travels as an integer inside a Variant and the handler converts it back. The
    // handler without a parameter is given an empty Variant below.
    set->invoke(*CamerasManager::Instance, Variant(int(GameCameraType::Fps)));
    EXPECT_EQ(CamerasManager::Instance->State(), GameCameraType::Fps);
    cls.FindHandler("SwitchToPrevCamera")->invoke(*CamerasManager::Instance, Variant());
    EXPECT_EQ(CamerasManager::Instance->State(), GameCameraType::Car);
}

// One directional light and one manager, with both the light and the ambient intensity starting at
// 1. The expected values in the tests are worked out from that start.
class LightingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        AddContent("scenes/Lit.scene.json", R"({"name": "Lit", "objects": [
          {"id": "sun", "name": "Sun", "components": [{"type": "Light", "lightType": "Directional", "intensity": 1}]},
          {"name": "Lighting", "components": [{"type": "LightingSceneManager", "_sceneLight": {"ref": "sun"}}]}]})");
        LoadScene("Lit");
        ASSERT_TRUE(LightingSceneManager::Instance);
        // Ambient intensity is a static render setting that the scene's JSON does not give, so it
        // is set by hand to a known start.
        RenderSettings::SetAmbientIntensity(1);
        sun_ = GameObject::Find("Sun")->GetComponent<Light>();
    }

    // Adding one half rounds to the nearest frame at 60 per second, so 0.6 s is 36 frames.
    // Counting frames lets it run with a time scale of 0, when game time would not advance.
    static void Frames(float seconds) {
        for (int i = 0, n = int(seconds * 60 + 0.5f); i < n; ++i)
            Engine::Step();
    }

    Light* sun_ = nullptr;
};

TEST_F(LightingTest, TheLightAndTheAmbientMoveTogetherOverGameTime) {
    LightingSceneManager::Instance->LightAnimation(3, 0.2f, 1);
    Frames(0.5f);
    // The light has 2 to cover, from 1 to 3, and the ambient 0.8, from 1 to 0.2. Dividing each by
    // its own distance gives comparable shares: a light of 2 would go with an ambient of 0.6.
    const float light = sun_->intensity, ambient = RenderSettings::ambientIntensity();
    EXPECT_GT(light, 1);
    EXPECT_LT(light, 3);
    EXPECT_LT(ambient, 1);
    EXPECT_GT(ambient, 0.2f);
    // Both follow one ease over one duration: the same share of the way.
    EXPECT_NEAR((light - 1) / 2, (1 - ambient) / 0.8f, 1e-4f);

    Time::SetTimeScale(0);
    Frames(1);
    EXPECT_FLOAT_EQ(sun_->intensity, light) << "game time stands still";
    Time::SetTimeScale(1);

    // Together with the first half second this makes 1.1 s of running time, a little past the
    // duration of 1 s. The frozen second does not count.
    Frames(0.6f);
    EXPECT_FLOAT_EQ(sun_->intensity, 3);
    EXPECT_FLOAT_EQ(RenderSettings::ambientIntensity(), 0.2f);
    EXPECT_FALSE(LightingSceneManager::Instance->IsAnimating());
}

TEST_F(LightingTest, ASecondAnimationTakesOverWhereTheFirstStands) {
    LightingSceneManager::Instance->LightAnimation(3, 0, 1);
    Frames(0.5f);
    const float light = sun_->intensity, ambient = RenderSettings::ambientIntensity();

    LightingSceneManager::Instance->LightAnimation(1, 1, 1);
    // No frame has been stepped since the second call, so a value of 3 here would mean the first
    // animation had been jumped to its end.
    EXPECT_FLOAT_EQ(sun_->intensity, light) << "the first is not completed";
    // One frame is about a sixtieth of the new duration, so both values may move by a small step
    // at most. A restart from 1 or from 3 would fall outside the 0.1 margin.
    Engine::Step();
    EXPECT_LE(sun_->intensity, light);
    EXPECT_GT(sun_->intensity, light - 0.1f) << "from where the first stood, not from its start or end";
    EXPECT_GE(RenderSettings::ambientIntensity(), ambient);
    EXPECT_LT(RenderSettings::ambientIntensity(), ambient + 0.1f);

    Frames(1.1f);
    EXPECT_FLOAT_EQ(sun_->intensity, 1);
    EXPECT_FLOAT_EQ(RenderSettings::ambientIntensity(), 1);
}

TEST_F(LightingTest, WithoutASceneLightOnlyTheAmbientMoves) {
    LogCapture logs;
    LightingSceneManager::Instance->_sceneLight = nullptr;
    // The missing light is reported when the animation starts, not on each frame, and the ambient
    // half runs on to its target. The sun still exists in the scene but is no longer referenced,
    // so it stays at 1.
    LightingSceneManager::Instance->LightAnimation(3, 0.5f, 0.5f);
    EXPECT_TRUE(logs.Has(LogLevel::Warning, "no scene light"));
    Frames(0.6f);
    EXPECT_FLOAT_EQ(RenderSettings::ambientIntensity(), 0.5f);
    EXPECT_FLOAT_EQ(sun_->intensity, 1);
}

TEST_F(LightingTest, ALightOrManagerDestroyedMidwayEndsTheAnimationQuietly) {
    LightingSceneManager::Instance->LightAnimation(3, 0.5f, 1);
    Frames(0.2f);
    LogCapture logs;
    // The light goes at 0.2 s, while the animation is writing to it. The ambient must still be
    // moving at 0.5 s, without an error from the half that lost its target.
    DestroyImmediate(sun_->gameObject());
    Frames(0.3f);
    const float ambient = RenderSettings::ambientIntensity();
    EXPECT_LT(ambient, 1) << "the ambient light goes on";
    DestroyImmediate(LightingSceneManager::Instance->gameObject());
    // These frames would carry the animation past its 1 s and the ambient to 0.5. An unchanged
    // value shows that the animation ended together with its manager.
    Frames(0.6f);
    EXPECT_FLOAT_EQ(RenderSettings::ambientIntensity(), ambient);
    EXPECT_EQ(logs.Count(LogLevel::Error), 0);
}

}  // namespace
