// Small reusable behaviours that need the renderer, tweens and the user interface: billboards, camera
// shake, looping move, material colour, frame pacing, the frame counter's label and the UI helpers.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/ContentDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/log/LogCapture.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/DevOverlay.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/CameraShake.h"
#include "game/core/CamerasManager.h"
#include "game/core/CircleSlider.h"
#include "game/core/FaceCamera.h"
#include "game/core/FrameCounter.h"
#include "game/core/FrameRateSettings.h"
#include "game/core/LimitFramerate.h"
#include "game/core/LoopMove.h"
#include "game/core/PressedBtn.h"
#include "game/core/RotateToCamera.h"
#include "game/core/RotateToMainCamera.h"
#include "game/core/SetMaterialColor.h"
#include "game/core/SliderRunTo1.h"
#include "game/core/SliderValuePass.h"
#include "tests/engine/ui/UIFixture.h"

using namespace engine;

namespace {

// Compares each axis separately, so a failure names the one that is off. The tolerance absorbs the
// rounding that rotations bring.
void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

void ExpectColor(Color a, Color b) {
    EXPECT_FLOAT_EQ(a.r, b.r);
    EXPECT_FLOAT_EQ(a.g, b.g);
    EXPECT_FLOAT_EQ(a.b, b.b);
    EXPECT_FLOAT_EQ(a.a, b.a);
}

float AngleBetween(Quaternion a, Quaternion b) {
    return Quaternion::Angle(a, b);
}

// Places the object before the camera is added, so the camera has its final pose from the start.
// The billboard tests count on this one being taken as the main camera.
Camera* MakeCamera(Vector3 position, Quaternion rotation) {
    GameObject* go = GameObject::Create("Eye");
    go->transform()->SetPositionAndRotation(position, rotation);
    return go->AddComponent<Camera>();
}

// Frames of exactly 1/8 s, so sums of steps are exact in float.
constexpr double kEighth = 0.125;

// Sets the real length of every frame for one test. The engine's test reset keeps it, so the previous
// length is put back at the end.
class FrameLength {
  public:
    // The old length is read in the initialiser, before the body overwrites it. It is an optional,
    // so a state with no fixed length is put back as well.
    explicit FrameLength(double seconds) : previous_(Time::fixedRealDelta()) {
        Time::SetFixedRealDelta(seconds);
    }
    ~FrameLength() { Time::SetFixedRealDelta(previous_); }
    // A copy would restore the old length a second time, possibly in the middle of another test's
    // frames, so copying is ruled out.
    FrameLength(const FrameLength&) = delete;
    FrameLength& operator=(const FrameLength&) = delete;
    // Changes the length midway and leaves previous_ alone, so the destructor still restores the
    // value from before the test.
    void Set(double seconds) { Time::SetFixedRealDelta(seconds); }

  private:
    std::optional<double> previous_;
};

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Billboards and camera followers.

enum class Turner { Face, MainCameraRotation };

// One billboard case: which component turns the board, when a camera appears, and where the board
// should point after three frames.
struct TurnerRow {
    const char* name;
    Turner kind;
    bool camera;            // a main camera exists from the start
    bool cameraLater;       // one appears after the first frame
    Vector3 expectForward;  // zero: the object keeps its own rotation
};

TEST(SmallBehavioursMore, BillboardsTurnToTheMainCameraAndStayStillWithoutOne) {
    // This rotation does not point along the line from the board to the camera, so "look at the
    // camera" and "copy its rotation" give different results and cannot be mistaken for each
    // other.
    const Quaternion cameraRotation = Quaternion::Euler(20, -90, 0);
    const TurnerRow rows[] = {
        {"face: looks at the camera", Turner::Face, true, false, {0, 0, 1}},
        {"face: no camera, no turn", Turner::Face, false, false, {0, 0, 0}},
        {"face: a camera made after the first frame is not taken", Turner::Face, false, true, {0, 0, 0}},
        {"copy: takes the camera's rotation", Turner::MainCameraRotation, true, false,
         cameraRotation * Vector3::forward()},
        {"copy: no camera, no turn", Turner::MainCameraRotation, false, false, {0, 0, 0}},
        {"copy: finds a camera made later", Turner::MainCameraRotation, false, true,
         cameraRotation * Vector3::forward()},
    };
    // A turned start makes "keeps its own rotation" a real check, since a board reset to identity
    // would point along z and fail.
    const Quaternion own = Quaternion::Euler(0, 45, 0);
    for (const TurnerRow& row : rows) {
        SCOPED_TRACE(row.name);
        ResetEngineForTests();
        // The board sits at the origin and the camera at z = 10, so facing it means a forward of
        // {0, 0, 1}.
        if (row.camera) MakeCamera({0, 0, 10}, cameraRotation);
        GameObject* board = GameObject::Create("Board");
        board->transform()->SetRotation(own);
        if (row.kind == Turner::Face)
            board->AddComponent<FaceCamera>();
        else
            board->AddComponent<RotateToMainCamera>();
        Engine::Step();
        // One frame has already run without a camera. A component that looks only at the start
        // misses this one, while one that keeps looking picks it up in the two frames that follow.
        if (row.cameraLater) MakeCamera({0, 0, 10}, cameraRotation);
        Engine::Steps(2);
        // A zero vector can serve as the "no turn" mark because a forward direction has length 1
        // and is never zero.
        const Vector3 expected =
            row.expectForward == Vector3::zero() ? own * Vector3::forward() : row.expectForward;
        ExpectNear(board->transform()->forward(), expected);
    }
}

TEST(SmallBehavioursMore, FaceCameraKeepsFacingAMovingCameraWithTheWorldUp) {
    Camera* camera = MakeCamera({0, 0, 10}, Quaternion::identity());
    GameObject* board = GameObject::Create("Board");
    board->AddComponent<FaceCamera>();
    Engine::Step();
    // The camera goes from the z axis to the x axis, so the board has to turn by 90 degrees in the
    // next frame. A direction worked out once at the start would still give {0, 0, 1}.
    camera->transform()->SetPosition({10, 0, 0});
    Engine::Step();
    ExpectNear(board->transform()->forward(), {1, 0, 0});
    ExpectNear(board->transform()->up(), {0, 1, 0});
}

namespace {

// Turns its object a little in Update, so a follower that copies after the frame's updates sees it.
class TurnEachUpdate : public Behaviour {
    ENGINE_CLASS(TurnEachUpdate, Behaviour)

  protected:
    // Ten degrees a frame is far above the 0.01 degree tolerance of the test, so a follower that
    // lags by one frame is noticed.
    void Update() override { transform()->Rotate(Vector3{0, 10, 0}); }
};

// The two cameras are turned to 30 and -60 degrees, so the marker's rotation tells which one it
// copied. The fps rig starts inactive, and the test has to switch to it before the marker may
// move.
const char* kRigScene = R"({"name": "RigScene", "objects": [
  {"id": "cams", "name": "Cameras", "components": [{"type": "CamerasManager", "_camHandlers": [
    {"ref": "car"}, {"ref": "fps"}]}]},
  {"id": "car", "name": "car", "components": [{"type": "MyCameraHandler", "_cameraType": "Car"}],
   "children": [{"name": "CarCam", "rotation": [0, 30, 0], "components": [{"type": "Camera"}]}]},
  {"id": "fps", "name": "fps", "active": false, "components": [{"type": "MyCameraHandler", "_cameraType": "Fps"}],
   "children": [{"name": "FpsCam", "rotation": [0, -60, 0], "components": [{"type": "Camera"}]}]},
  {"name": "Marker", "components": [{"type": "RotateToCamera"}]}]})";

}  // namespace

ENGINE_REGISTER(TurnEachUpdate, "SmallBehavioursMoreTest.TurnEachUpdate") {}

// Follows one component through three situations: no cameras manager at all, a manager without an
// active rig, and an active rig whose camera turns in the same frame.
TEST(SmallBehavioursMore, RotateToCameraCopiesTheActiveRigsCameraAfterTheFramesUpdates) {
    GameObject* lone = GameObject::Create("Lone");
    // A turn of 5 degrees differs from identity and from both rig cameras, so an unwanted copy or
    // reset would be seen.
    lone->transform()->SetRotation(Quaternion::Euler(0, 5, 0));
    lone->AddComponent<RotateToCamera>();
    Engine::Steps(2);
    EXPECT_LT(AngleBetween(lone->transform()->rotation(), Quaternion::Euler(0, 5, 0)), 0.01f)
        << "no cameras manager: no turn";

    ContentErrors errors;
    ContentDatabase::AddFile("scenes/RigScene.scene.json", kRigScene, errors);
    ASSERT_TRUE(errors.empty());
    // The load runs over several frames, so the loop steps until it is done, with a limit of ten
    // frames so that a stuck load fails instead of hanging.
    auto op = SceneManager::LoadSceneAsync("RigScene", LoadSceneMode::Single);
    for (int i = 0; i < 10 && !op->isDone(); ++i)
        Engine::Step();
    ASSERT_TRUE(op->isDone() && !op->failed());
    GameObject* marker = GameObject::Find("Marker");
    ASSERT_NE(marker, nullptr);
    // The marker gets a known rotation only after the load, because it comes with the scene.
    marker->transform()->SetRotation(Quaternion::Euler(0, 5, 0));
    Engine::Steps(2);
    EXPECT_LT(AngleBetween(marker->transform()->rotation(), Quaternion::Euler(0, 5, 0)), 0.01f)
        << "no rig switched to yet: no active camera";

    CamerasManager::Instance->SetActiveCamera(GameCameraType::Fps);
    Transform* fpsCam = CamerasManager::Instance->ActiveCameraTransform();
    ASSERT_NE(fpsCam, nullptr);
    // Added after the switch, to the very camera being followed. In the next Step it turns by 10
    // degrees in Update, and the marker must already show that turn at the end of the same frame.
    fpsCam->gameObject()->AddComponent<TurnEachUpdate>();
    Engine::Step();
    EXPECT_LT(AngleBetween(marker->transform()->rotation(), fpsCam->rotation()), 0.01f)
        << "the camera's turn of this frame's Update is copied";
}

// ---------------------------------------------------------------------------------------------------
// Tweens: camera shake and looping move.

TEST(SmallBehavioursMore, CameraShakeSwingsTheFieldOfViewBackAndForthAndShakesTheRotation) {
    // With 1/8 s frames the tween times add up exactly, so each sample falls right on a turning
    // point instead of close to it.
    FrameLength eighths(kEighth);
    Camera* camera = MakeCamera({0, 0, 0}, Quaternion::identity());
    camera->fieldOfView = 60;
    // The fields are filled in before the first Step, because Start launches the tweens from them.
    auto* shake = camera->gameObject()->AddComponent<CameraShake>();
    shake->_camera = camera;
    shake->_fovDuration = 1.0f;
    shake->_fovDisplace = 10.0f;
    shake->_duration = 0.5f;
    shake->_strength = 20.0f;
    shake->_fadeOut = false;

    struct Sample {
        int frames;  // frames after the first one (which starts the tweens)
        float fov;
    };
    // The tweens already run 1/8 s in their first frame.
    const Sample samples[] = {{7, 50}, {15, 60}, {23, 50}};
    Engine::Step();  // Start: the tweens start in this frame's tween phase
    int at = 0;
    float largestTurn = 0;
    // One swing lasts 1 s, which is 8 frames. With the first frame counted, 7 more make 8 and the
    // view is at 60 - 10 = 50, 15 more make 16 and it is back at 60, and 23 more make 24 and it is
    // at 50 again.
    for (const Sample& s : samples) {
        // The counter runs on across the samples, so each sample's frame number is a total and not
        // a distance from the one before.
        while (at < s.frames) {
            Engine::Step();
            ++at;
            // The shake passes through small angles, so a single reading could land near zero. The
            // largest turn over all frames is a steadier proof.
            largestTurn =
                std::max(largestTurn, AngleBetween(camera->transform()->rotation(), Quaternion::identity()));
        }
        EXPECT_NEAR(camera->fieldOfView, s.fov, 0.01f) << "after " << s.frames << " frames";
    }
    EXPECT_GT(largestTurn, 1.0f) << "the rotation shook";

    // Destroying the component ends both tweens.
    DestroyImmediate(shake);
    Engine::Steps(3);
    // The values are read a few frames after the component went away and compared three frames
    // later. A tween still running would move them in between.
    const float fovAfter = camera->fieldOfView;
    const Quaternion rotationAfter = camera->transform()->rotation();
    Engine::Steps(3);
    EXPECT_FLOAT_EQ(camera->fieldOfView, fovAfter);
    EXPECT_LT(AngleBetween(camera->transform()->rotation(), rotationAfter), 1e-4f);
}

// The view tween needs a camera and the rotation shake does not, so leaving _camera unset must
// drop the first quietly and keep the second on the component's own object.
TEST(SmallBehavioursMore, CameraShakeWithoutACameraOnlyShakes) {
    GameObject* rig = GameObject::Create("Rig");
    auto* shake = rig->AddComponent<CameraShake>();
    shake->_strength = 30;
    LogCapture logs;
    Engine::Steps(10);
    // A missing camera is a permitted setup and not a mistake, so no error may be logged for it.
    EXPECT_EQ(logs.Count(LogLevel::Error), 0);
    EXPECT_GT(AngleBetween(rig->transform()->rotation(), Quaternion::identity()), 0.5f);
}

// One checkpoint of the loop. The frame numbers count from the end of the first frame, not from
// the previous row.
struct LoopRow {
    int frames;  // 1/8 s each, counted after the first frame
    Vector3 expected;
};

// One way takes 0.5 s, which is 4 frames. With the first frame included the rows stand at 4, 8, 12
// and 40 frames: one leg ends at x = 4, two at 0, three at 4 and ten at 0. The last row shows that
// the loop goes on without drifting.
TEST(SmallBehavioursMore, LoopMoveGoesToTheEndPointAndBackForever) {
    FrameLength eighths(kEighth);
    GameObject* end = GameObject::Create("End");
    end->transform()->SetPosition({4, 0, 0});
    GameObject* mover = GameObject::Create("Mover");
    auto* loop = mover->AddComponent<LoopMove>();
    loop->_endPoint = end->transform();
    loop->_movePeriodSec = 0.5f;
    Engine::Step();  // Start plays; the move already runs 1/8 s in this frame's tween phase
    const LoopRow rows[] = {{3, {4, 0, 0}}, {7, {0, 0, 0}}, {11, {4, 0, 0}}, {39, {0, 0, 0}}};
    int at = 0;
    for (const LoopRow& row : rows) {
        // Rows hold totals, so only the difference is stepped, for example 7 - 3 = 4 frames for
        // the second one.
        Engine::Steps(row.frames - at);
        at = row.frames;
        ExpectNear(mover->transform()->position(), row.expected);
    }
    // The mover has just finished its tenth leg at x = 0, so two more frames put it halfway
    // through the next one. The bounds are wide because the exact spot depends on the ease.
    Engine::Steps(2);
    const float midway = mover->transform()->position().x;
    EXPECT_GT(midway, 0.5f);
    EXPECT_LT(midway, 4.0f) << "between the points, with the default ease";
}

// One combination of settings. A null warning means that the row makes no check of the log.
struct LoopSetupRow {
    const char* name;
    bool playOnStart;
    bool endPoint;
    float period;
    bool moves;
    const char* warning;
};

TEST(SmallBehavioursMore, LoopMoveStartsOnlyWhenAskedAndRefusesBadSettings) {
    const LoopSetupRow rows[] = {
        {"plays on start", true, true, 0.5f, true, nullptr},
        {"waits for Play", false, true, 0.5f, false, nullptr},
        {"no end point", true, false, 0.5f, false, "_endPoint"},
        {"zero period", true, true, 0.0f, false, "_movePeriodSec"},
        {"negative period", true, true, -1.0f, false, "_movePeriodSec"},
    };
    for (const LoopSetupRow& row : rows) {
        SCOPED_TRACE(row.name);
        ResetEngineForTests();
        LogCapture logs;
        GameObject* end = GameObject::Create("End");
        end->transform()->SetPosition({0, 2, 0});
        auto* loop = GameObject::Create("Mover")->AddComponent<LoopMove>();
        // Set before any frame has run, since Start decides from these fields whether to play.
        loop->_playOnStart = row.playOnStart;
        loop->_movePeriodSec = row.period;
        if (row.endPoint) loop->_endPoint = end->transform();
        Engine::Steps(5);
        // Position and IsPlaying are checked together, so a refused setup must neither move the
        // object nor claim to be playing.
        EXPECT_EQ(loop->transform()->position().y > 0.01f, row.moves);
        EXPECT_EQ(loop->IsPlaying(), row.moves);
        if (row.warning) {
            EXPECT_TRUE(logs.Has(LogLevel::Warning, row.warning));
        }
        // Only the row that waits for Play gets here. It shows that the missing movement came from
        // the switch and that the same settings work once Play is called.
        if (!row.playOnStart) {
            loop->Play();
            Engine::Steps(2);
            EXPECT_TRUE(loop->IsPlaying()) << "Play starts it";
        }
    }
}

// ---------------------------------------------------------------------------------------------------
// Material colour.

struct ColorRow {
    const char* name;
    const char* property;
    bool applies;
};

// Both renderers begin with the same shared material. The setter must give its own renderer a
// coloured copy, leave the other one as it was, and hand the shared material back when it is
// destroyed.
TEST(SmallBehavioursMore, SetMaterialColorColoursOnlyItsOwnRendererAndGivesTheCopyBack) {
    const ColorRow rows[] = {
        {"main colour", "_Color", true},
        {"emission", "_EmissionColor", true},
        {"a custom shader's colour", "_TintColor", true},
        {"not a colour property", "_MainTex", false},
    };
    const Color red{1, 0, 0, 1};
    for (const ColorRow& row : rows) {
        SCOPED_TRACE(row.name);
        ResetEngineForTests();
        // A new capture for each row, so an error logged for one property cannot satisfy the check
        // of another.
        LogCapture logs;
        auto shared = std::make_shared<Material>();
        shared->name = "Shared";
        auto* painted = GameObject::Create("Painted")->AddComponent<MeshRenderer>();
        auto* plain = GameObject::Create("Plain")->AddComponent<MeshRenderer>();
        painted->SetSharedMaterial(shared);
        plain->SetSharedMaterial(shared);
        auto* setter = painted->gameObject()->AddComponent<SetMaterialColor>();
        // Colour and property name must be in place before the first frame, in which the copy is
        // made and coloured.
        setter->_color = red;
        setter->_materialPropertyName = row.property;
        Engine::Step();

        // This holds for the "_MainTex" row too: the copy is made even when the property cannot
        // take the colour, and only the colouring fails.
        ASSERT_NE(setter->ColoredMaterial(), nullptr);
        ASSERT_NE(setter->ColoredMaterial(), shared) << "a copy, never the shared material";
        EXPECT_EQ(painted->drawMaterials()[0], setter->ColoredMaterial());
        EXPECT_EQ(plain->drawMaterials()[0], shared);
        if (row.applies) {
            ExpectColor(setter->ColoredMaterial()->GetColor(row.property), red);
            // The shared material may have the property with a colour of its own, so having it is
            // no failure; being red is. HasProperty comes first so that the colour is read only
            // where it exists.
            EXPECT_FALSE(shared->HasProperty(row.property) && shared->GetColor(row.property) == red);
        } else {
            EXPECT_TRUE(logs.Has(LogLevel::Error, row.property));
        }

        // Destroyed at once and without another frame, so the shared material has to come back
        // during the teardown itself.
        DestroyImmediate(setter);
        EXPECT_EQ(painted->drawMaterials()[0], shared) << "the copy is let go";
    }
}

TEST(SmallBehavioursMore, SetMaterialColorWithoutARendererWarnsAndDoesNothing) {
    LogCapture logs;
    auto* setter = GameObject::Create("Bare")->AddComponent<SetMaterialColor>();
    Engine::Step();
    EXPECT_TRUE(logs.Has(LogLevel::Warning, "no renderer"));
    EXPECT_EQ(setter->ColoredMaterial(), nullptr);
    // Here the teardown runs with no renderer and no copy to give back, a path the test above does
    // not reach.
    DestroyImmediate(setter);
}

// ---------------------------------------------------------------------------------------------------
// Frame pacing and the frame counter.

TEST(SmallBehavioursMore, LimitFramerateCapsWhileOnAndRestoresThePacingItFound) {
    // Unusual values are set before the limiter exists, so the row that switches it off can tell
    // restored settings from defaults.
    FrameRateSettings::SetVSyncCount(2);
    FrameRateSettings::SetTargetFrameRate(30);
    auto* limiter = GameObject::Create("Limiter")->AddComponent<LimitFramerate>();
    // Someone else changes the pacing after the limiter was made: "off" still gives back what it found.
    FrameRateSettings::SetTargetFrameRate(90);

    struct Row {
        bool limit;
        int framerate;
        int vSync;
        int target;
    };
    // While the limit is on, vertical sync is 0 and the target is the wanted rate. Switching it
    // off brings back 2 and 30, not the later 90. The last row switches it on again to show that
    // restoring does not end the limiter's work.
    const Row rows[] = {{true, 15, 0, 15}, {true, 24, 0, 24}, {false, 24, 2, 30}, {true, 15, 0, 15}};
    for (const Row& row : rows) {
        limiter->limit = row.limit;
        limiter->framerate = row.framerate;
        // The fields are plain data, so a change takes effect when the limiter runs in the next
        // frame.
        Engine::Step();
        EXPECT_EQ(FrameRateSettings::vSyncCount(), row.vSync) << "limit " << row.limit;
        EXPECT_EQ(FrameRateSettings::targetFrameRate(), row.target) << "limit " << row.limit;
    }
}

// Neither field is touched here, so both the switch and the rate come from the component's own
// defaults.
TEST(SmallBehavioursMore, LimitFramerateDefaultsToFifteen) {
    auto* limiter = GameObject::Create("Limiter")->AddComponent<LimitFramerate>();
    EXPECT_TRUE(limiter->limit);
    Engine::Step();
    EXPECT_EQ(FrameRateSettings::targetFrameRate(), 15);
    EXPECT_EQ(FrameRateSettings::vSyncCount(), 0);
}

namespace {

// Reads the overlay's labels late in the frame, before the end of frame forgets them.
class OverlayProbe : public Behaviour {
    ENGINE_CLASS(OverlayProbe, Behaviour)

  public:
    // Holds copies, so the labels can still be examined after the Step, when the overlay has
    // dropped its own.
    std::vector<DevOverlay::LabelRequest> seen;

  protected:
    // Assigning replaces the earlier content, so the size is the number of labels in the latest
    // frame and not a running total.
    void LateUpdate() override { seen.assign(DevOverlay::labels().begin(), DevOverlay::labels().end()); }
};

}  // namespace

ENGINE_REGISTER(OverlayProbe, "SmallBehavioursMoreTest.OverlayProbe") {}

// Frames of 0.25 s fill a second after four, so the label shows "0" three times and "4" from the
// fourth frame on. The eighth frame ends another second with the same count.
TEST(SmallBehavioursMore, FrameCounterAsksForItsRateAndDrawsTheLastWholeSecondsCount) {
    UISystem::EnsureRegistered();
    FrameLength frames(0.25);
    // With game time at half speed a scaled second would take eight frames. The expected "4" in
    // the fourth frame therefore proves that the scale is ignored.
    Time::SetTimeScale(0.5f);  // counted in real time
    auto* counter = GameObject::Create("Counter")->AddComponent<FrameCounter>();
    counter->_targetFps = 45;
    auto* probe = GameObject::Create("Probe")->AddComponent<OverlayProbe>();

    const char* expected[] = {"0", "0", "0", "4", "4", "4", "4", "4"};
    for (const char* text : expected) {
        Engine::Step();
        ASSERT_EQ(probe->seen.size(), 1u) << "one label a frame";
        EXPECT_EQ(probe->seen[0].text, text);
    }
    EXPECT_EQ(FrameRateSettings::targetFrameRate(), 45);
    // A reference into the probe's list, which the next Step fills anew, so the label's looks are
    // checked before any further frame.
    const DevOverlay::LabelRequest& label = probe->seen[0];
    EXPECT_EQ(label.rect, (Rect{20, 60, 200, 50}));
    EXPECT_FLOAT_EQ(label.style.fontSize, 36);
    EXPECT_TRUE(label.style.bold);
    ExpectColor(label.style.color, Color{0.87f, 0.53f, 1, 1});

    // The eight frames so far end exactly on a second, so the new length starts with a fresh
    // count. Seven frames make 0.875 s and leave the old "4", and the eighth completes the second
    // with 8 frames.
    frames.Set(kEighth);
    Engine::Steps(7);
    EXPECT_EQ(probe->seen[0].text, "4") << "the second is not over yet";
    Engine::Step();
    EXPECT_EQ(probe->seen[0].text, "8") << "a faster second";
}

// ---------------------------------------------------------------------------------------------------
// User-interface helpers.

struct CircleRow {
    const char* name;
    bool runs;
    float speed;
    int frames;  // of 1/8 s
    float fill;
    const char* text;
    float time;
};

// At speed 1 each frame adds 0.125. Nine frames give 1.125, which is drawn as it is while the time
// goes back to 0, so two frames later the fill is 0.25. Percentages are cut off and not rounded:
// 112.5 shows as "112%" and 0.78 as "0%". When stopped, the image keeps its full fill and the
// label stays empty.
TEST(SmallBehavioursMore, CircleSliderFillsAndStartsAgainPastFull) {
    const CircleRow rows[] = {
        {"a quarter", true, 1.0f, 2, 0.25f, "25%", 0.25f},
        {"exactly full stays", true, 1.0f, 8, 1.0f, "100%", 1.0f},
        {"past full: shown once, then from 0", true, 1.0f, 9, 1.125f, "112%", 0.0f},
        {"and on again", true, 1.0f, 11, 0.25f, "25%", 0.25f},
        {"a fraction of a percent drops", true, 0.0625f, 1, 0.0078125f, "0%", 0.0078125f},
        {"stopped", false, 1.0f, 5, 1.0f, "", 0.0f},
    };
    for (const CircleRow& row : rows) {
        SCOPED_TRACE(row.name);
        ResetEngineForTests();
        FrameLength eighths(kEighth);  // after the reset, which puts frames back to 1/60 s
        GameObject* go = GameObject::Create("Loading");
        go->AddComponent<RectTransform>();
        auto* image = go->AddComponent<UIImage>();
        GameObject* labelObject = GameObject::Create("Label");
        labelObject->AddComponent<RectTransform>();
        auto* label = labelObject->AddComponent<Text>();
        auto* circle = go->AddComponent<CircleSlider>();
        circle->b = row.runs;
        circle->speed = row.speed;
        circle->progress = label;
        Engine::Steps(row.frames);
        // The test assigns the label but not the image, so the component must have found the image
        // by itself.
        EXPECT_EQ(circle->image.get(), image) << "the image on the same object";
        EXPECT_FLOAT_EQ(image->fillAmount, row.fill);
        EXPECT_EQ(label->text(), row.text);
        EXPECT_FLOAT_EQ(circle->time, row.time);
    }
}

// Time still advances with nothing to draw on: three frames of 0.125 give 0.375. The missing image
// is worth a warning but does not stop the component.
TEST(SmallBehavioursMore, CircleSliderWithoutImageOrLabelWarnsAndKeepsCounting) {
    FrameLength eighths(kEighth);
    LogCapture logs;
    auto* circle = GameObject::Create("Bare")->AddComponent<CircleSlider>();
    circle->speed = 1;
    Engine::Steps(3);
    EXPECT_TRUE(logs.Has(LogLevel::Warning, "no image"));
    EXPECT_FLOAT_EQ(circle->time, 0.375f);
}

// One moment in the slider's run: the value shown, the time left in the component, and whether it
// is still going.
struct RunRow {
    const char* name;
    int frames;  // of 1/8 s at speed 1
    float value;
    float time;
    bool runs;
};

// Eight frames reach exactly 1.0, which is not yet past the end, so the run is still on. The ninth
// makes 1.125: the slider ends at 1, the time returns to 0 and the run stops. Twenty frames give
// the same result, so it does not start over.
TEST(SmallBehavioursMore, SliderRunTo1RunsOnceToFullThenStops) {
    const RunRow rows[] = {
        {"on its way", 3, 0.375f, 0.375f, true},
        {"full, not past", 8, 1.0f, 1.0f, true},
        {"past full: ends at the top", 9, 1.0f, 0.0f, false},
        {"and stays ended", 20, 1.0f, 0.0f, false},
    };
    for (const RunRow& row : rows) {
        SCOPED_TRACE(row.name);
        ResetEngineForTests();
        FrameLength eighths(kEighth);  // after the reset, which puts frames back to 1/60 s
        GameObject* go = GameObject::Create("Bar");
        go->AddComponent<RectTransform>();
        auto* slider = go->AddComponent<Slider>();
        int changes = 0;
        // Listens from before the first frame, so that no change is missed.
        slider->onValueChanged.AddListener([&](float) { ++changes; });
        auto* run = go->AddComponent<SliderRunTo1>();
        run->speed = 1;
        Engine::Steps(row.frames);
        EXPECT_FLOAT_EQ(slider->value(), row.value);
        EXPECT_FLOAT_EQ(run->time, row.time);
        EXPECT_EQ(run->b, row.runs);
        // Each of the first eight frames moves the slider by 0.125 and raises one event. The ninth
        // leaves it at 1, which is no change, so 9 and 20 frames both count 8 while 3 frames count
        // 3.
        EXPECT_EQ(changes, std::min(row.frames, 8)) << "the value is set through the slider's event";
    }
}

struct PercentRow {
    float value;
    const char* text;
};

// Exact halves go to the even neighbour: 12.5 becomes 12 and 62.5 becomes 62, but 37.5 becomes 38
// and 87.5 becomes 88. The value is not clamped, so 2.5 gives "250%" and -0.5 gives "-50%". A
// small negative shows "0%" without a minus sign, and a value that is not a number shows "0%" as
// well.
TEST(SmallBehavioursMore, SliderValuePassShowsTheRoundedPercentageHalvesToEven) {
    GameObject* go = GameObject::Create("Percent");
    go->AddComponent<RectTransform>();
    auto* label = go->AddComponent<Text>();
    auto* pass = go->AddComponent<SliderValuePass>();
    const PercentRow rows[] = {
        {0.0f, "0%"},    {1.0f, "100%"},  {0.42f, "42%"},  {0.125f, "12%"},
        {0.375f, "38%"}, {0.625f, "62%"}, {0.875f, "88%"}, {0.005f, "0%"},
        {-0.003f, "0%"}, {-0.5f, "-50%"}, {2.5f, "250%"},  {std::nanf(""), "0%"},
    };
    // Bound before the first frame: the label is found on demand.
    for (const PercentRow& row : rows) {
        // No frame runs between the rows, so every text must be written during the call itself.
        pass->UpdateProgress(row.value);
        EXPECT_EQ(label->text(), row.text) << row.value;
    }
    Engine::Step();
    // The first frame must keep the label that was found on demand and not replace or lose it.
    EXPECT_EQ(pass->progress.get(), label);
}

TEST(SmallBehavioursMore, SliderValuePassFollowsASlidersValueChanges) {
    GameObject* go = GameObject::Create("Bar");
    go->AddComponent<RectTransform>();
    auto* slider = go->AddComponent<Slider>();
    auto* label = go->AddComponent<Text>();
    auto* pass = go->AddComponent<SliderValuePass>();
    // The listener holds a plain pointer, which works because the slider and the percentage
    // component sit on the same object and go away together.
    slider->onValueChanged.AddListener([pass](float v) { pass->UpdateProgress(v); });
    Engine::Step();
    // SetValue raises the slider's event at once, so the label can be read without another frame:
    // 62.5 goes to the even 62.
    slider->SetValue(0.625f);
    EXPECT_EQ(label->text(), "62%");
}

namespace {

// Builds a button with an icon, a caption and a badge inside the caption, each a graphic that
// should follow the button's state colours. The test then drives it with pointer events at screen
// positions.
class PressedBtnTest : public uitest::UIFixture {
  protected:
    void SetUp() override {
        UIFixture::SetUp();
        // The button covers x from 100 to 300 and y from 100 to 200. The point {200, 150} is
        // therefore inside and {600, 500} well outside.
        RectTransform* rt = Rect("Btn", {100, 100, 200, 100});
        // The button object's own image. It must stay out of the collected children and keep its
        // colour.
        background = Add<UIImage>(rt);
        // Before the button: the press goes to the first handler on the object.
        pressed = Add<PressedBtn>(rt);
        button = Add<Button>(rt);
        // Three pure colours, one for each state, so a child's colour alone tells which state was
        // applied last.
        button->colors.normalColor = kNormal;
        button->colors.highlightedColor = kHighlighted;
        button->colors.pressedColor = kPressed;
        icon = Add<UIImage>(Rect("Icon", {110, 110, 50, 50}, rt));
        RectTransform* labelRect = Rect("Caption", {170, 110, 120, 50}, rt);
        caption = Add<Text>(labelRect);
        // Placed below the caption and not directly below the button, so it is found only if the
        // search goes deeper than one level.
        deepIcon = Add<UIImage>(Rect("Badge", {175, 115, 10, 10}, labelRect));
        Engine::Step();  // the first frame collects the children
    }

    // Checks all three descendants, so one that was left out of the collection fails by its stale
    // or default colour.
    void ExpectChildren(Color c) {
        ExpectColor(icon->color, c);
        ExpectColor(caption->color, c);
        ExpectColor(deepIcon->color, c);
    }

    static constexpr Color kNormal{1, 0, 0, 1};
    static constexpr Color kHighlighted{0, 1, 0, 1};
    static constexpr Color kPressed{0, 0, 1, 1};

    UIImage* background = nullptr;
    PressedBtn* pressed = nullptr;
    Button* button = nullptr;
    UIImage* icon = nullptr;
    Text* caption = nullptr;
    UIImage* deepIcon = nullptr;
};

}  // namespace

TEST_F(PressedBtnTest, ChildrenTakeTheButtonsColourForEachPointerEvent) {
    EXPECT_EQ(pressed->btn.get(), button);
    // The two are the icon and the nested badge. Counting the background too would give 3.
    EXPECT_EQ(pressed->myIcons.size(), 2u) << "the children's images, not the button's own";
    EXPECT_EQ(pressed->myTexts.size(), 1u);

    int clicks = 0;
    // Makes sure that PressedBtn, which stands before the button and receives the press first,
    // does not keep the click from it.
    button->onClick.AddListener([&] { ++clicks; });
    struct Step {
        const char* what;
        Vector2 at;
        bool down;
        Color expected;
    };
    // The steps form one story and depend on their order, since each starts from the hover and
    // press state the last one left. "Down again" goes straight from outside to a press, so
    // entering and pressing happen in a single step.
    const Step steps[] = {
        {"enter", {200, 150}, false, kHighlighted},
        {"down", {200, 150}, true, kPressed},
        {"up", {200, 150}, false, kHighlighted},
        {"leave", {600, 500}, false, kNormal},
        {"down again", {130, 130}, true, kPressed},  // over the icon: the press reaches the button above it
        // Leaving comes before the release, and a release always shows the highlighted colour.
        {"dragged off and up", {600, 500}, false, kHighlighted},
        {"moved again while off", {610, 500}, false, kHighlighted},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // The same pointer id is used throughout, so the event system treats the steps as one
        // pointer moving, pressing and releasing.
        EventSystem::Process(-1, s.at, s.down);
        ExpectChildren(s.expected);
        // Compared as a std::string because comparing two character pointers would test addresses
        // and not text. "Down again" is a different text and skips this check.
        if (std::string(s.what) == "down") {
            EXPECT_EQ(button->currentSelectionState(), SelectionState::Pressed) << "the button saw the press";
        }
    }
    // Two presses but one click: the first is released over the button, the second only after the
    // pointer has left it.
    EXPECT_EQ(clicks, 1) << "the button still clicks";
    ExpectColor(background->color, Color::white());
}

// Calls the four pointer handlers directly on an object with nothing to colour from, to show that
// each one copes with a missing button.
TEST(SmallBehavioursMore, PressedBtnWithoutChildrenOrButtonDoesNothing) {
    GameObject* go = GameObject::Create("Lonely");
    go->AddComponent<RectTransform>();
    auto* pressed = go->AddComponent<PressedBtn>();
    GameObject* stray = GameObject::Create("Stray");
    stray->AddComponent<RectTransform>();
    auto* strayImage = stray->AddComponent<UIImage>();
    pressed->myIcons = {strayImage};  // from content; kept since there are no children to collect
    Engine::Step();
    PointerEventData e;
    pressed->OnPointerEnter(e);
    pressed->OnPointerDown(e);
    pressed->OnPointerUp(e);
    pressed->OnPointerExit(e);
    // An empty search must not wipe a list that was filled in beforehand, so the stray image is
    // still there after the first frame.
    EXPECT_EQ(pressed->myIcons.size(), 1u);
    // No button: no colours to take.
    ExpectColor(strayImage->color, Color::white());
}
