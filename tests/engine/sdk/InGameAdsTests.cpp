// In-game ad surfaces in a 3D scene, tapped through injected mouse and touch input.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/LayerMask.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/sdk/ingame/InGameAdSurface.h"
#include "engine/sdk/ingame/LocalInGameAds.h"
#include "engine/sdk/ingame/ScriptedInGameAds.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"

namespace engine::sdk {
namespace {

// What the game's glue does: on the frame a press begins, in its Update, it decides the click switch.
class TurnSwitchOnAtPress : public Behaviour {
    ENGINE_CLASS(TurnSwitchOnAtPress, Behaviour)

  public:
    // A Ref, so get() gives null once the surface has been destroyed and Update then does nothing.
    Ref<InGameAdSurface> surface;

  protected:
    void Update() override {
        // True only in the frame the button goes down, so the switch is turned on once per press.
        if (Input::GetMouseButtonDown(0))
            if (InGameAdSurface* s = surface.get()) s->SetClickable(true);
    }
};

}  // namespace

ENGINE_REGISTER(TurnSwitchOnAtPress, "Test.TurnSwitchOnAtPress") {}

namespace {

// The middle of the 1280 x 720 screen, straight ahead of the camera.
constexpr Vector2 kCenter{640, 360};
// On the surface, clear of the UI square the UI test puts at the centre.
constexpr Vector2 kBeside{820, 360};
// Outside the surface in both directions.
constexpr Vector2 kOff{50, 50};

// A camera at the origin looking down +z, and a 4 x 2 m surface facing it 5 m away: on the 1280 x 720
// screen the surface covers about x 391..889, y 235..485.
class InGameAdsTest : public ::testing::Test {
  protected:
    // Sets the camera and starts the ads, since taps are served only with both; the cases NoCamera
    // and SdkStopped below take one of them away.
    void SetUp() override {
        Screen::SetSize(1280, 720);
        cameraObject = GameObject::Create("Main Camera");
        camera = cameraObject->AddComponent<Camera>();
        // Half the width, 2 m at a distance of 5 m, comes to about 249 pixels: 640 - 249 = 391 and
        // 640 + 249 = 889.
        surface = MakeSurface("Billboard", {0, 0, 5}, {4, 2, 1});
        ads.SetMainCamera(camera);
        ads.Start();
    }

    // The scale is the size in metres, as in {4, 2, 1} for a surface 4 m wide and 2 m high. The
    // name also serves as the placement id.
    static InGameAdSurface* MakeSurface(const char* name, Vector3 position, Vector3 scale) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        go->transform()->SetLocalScale(scale);
        auto* s = go->AddComponent<InGameAdSurface>();
        s->placementId = name;
        return s;
    }

    // The step between press and release gives each its own frame, so code that looks for the
    // press in its Update runs before the release.
    static void MouseTap(Vector2 press, Vector2 release) {
        InputSystem::InjectMousePosition(press);
        InputSystem::InjectMouseButton(0, true);
        Engine::Step();
        InputSystem::InjectMousePosition(release);
        InputSystem::InjectMouseButton(0, false);
        Engine::Step();
    }

    // The same tap with finger 0. The second step after the release leaves one more frame before
    // the test looks at the result.
    static void TouchTap(Vector2 press, Vector2 release) {
        InputSystem::InjectTouch(0, TouchPhase::Began, press);
        Engine::Step();
        InputSystem::InjectTouch(0, TouchPhase::Ended, release);
        Engine::Steps(2);
    }

    LocalInGameAds ads;
    GameObject* cameraObject = nullptr;
    Camera* camera = nullptr;
    InGameAdSurface* surface = nullptr;
};

TEST_F(InGameAdsTest, ASurfaceDrawsAPlaceholderQuadAndATapSwitchesItsImage) {
    auto* renderer = surface->GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->primitive(), PrimitiveType::Quad);
    // The renderer draws with the surface's own material, so changing that material's texture is
    // enough to change the picture.
    ASSERT_EQ(renderer->sharedMaterial(), surface->surfaceMaterial());
    EXPECT_EQ(surface->surfaceMaterial()->mainTexture, InGameAdSurface::PlaceholderTexture(0));
    // Compares the pixels and not just the pointers: two textures that looked alike would make a
    // switch invisible.
    EXPECT_NE(InGameAdSurface::PlaceholderTexture(0)->pixels(),
              InGameAdSurface::PlaceholderTexture(1)->pixels());

    MouseTap(kCenter, kCenter);
    EXPECT_EQ(surface->imageIndex(), 1);
    EXPECT_EQ(surface->surfaceMaterial()->mainTexture, InGameAdSurface::PlaceholderTexture(1));
    MouseTap(kBeside, kBeside);
    // The second tap goes back to the first image, while the tap count goes on rising.
    EXPECT_EQ(surface->imageIndex(), 0);
    EXPECT_EQ(surface->tapCount(), 2);
}

// One tap with the conditions set up before it, and whether it may switch the image.
struct TapCase {
    const char* name;
    std::function<void(LocalInGameAds&, Camera&, InGameAdSurface&)> setup;  // before the tap
    Vector2 press;
    Vector2 release;
    bool touch;
    bool toggles;
};

void PrintTo(const TapCase& c, std::ostream* os) {
    *os << c.name;
}

class InGameAdsTapTest : public InGameAdsTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(InGameAdsTapTest, SwitchesTheImageOnlyWhenEverythingAllowsIt) {
    const TapCase& c = GetParam();
    // Most position cases pass nullptr, which makes an empty function, and calling an empty one
    // would throw.
    if (c.setup) c.setup(ads, *camera, *surface);
    if (c.touch)
        TouchTap(c.press, c.release);
    else
        MouseTap(c.press, c.release);
    // The surface starts at image 0 and gets one tap, so an accepted tap gives 1 and a refused one
    // leaves 0.
    EXPECT_EQ(surface->imageIndex(), c.toggles ? 1 : 0);
}

// A tap may move between press and release as long as both are on the surface: TouchOnTheSurface
// goes from x 640 to x 820 and counts, while a release at (50, 50) does not.
INSTANTIATE_TEST_SUITE_P(
    Taps, InGameAdsTapTest,
    ::testing::Values(
        TapCase{"MouseOnTheSurface", nullptr, kCenter, kCenter, false, true},
        TapCase{"TouchOnTheSurface", nullptr, kCenter, kBeside, true, true},
        TapCase{"BesideTheSurface", nullptr, kOff, kOff, false, false},
        TapCase{"ReleasedOffTheSurface", nullptr, kCenter, kOff, false, false},
        TapCase{"TouchReleasedOffTheSurface", nullptr, kCenter, kOff, true, false},
        TapCase{"SdkStopped", [](LocalInGameAds& ads, auto&, auto&) { ads.Stop(); }, kCenter, kCenter, false,
                false},
        TapCase{"NoCamera", [](LocalInGameAds& ads, auto&, auto&) { ads.SetMainCamera(nullptr); }, kCenter,
                kCenter, false, false},
        TapCase{"CameraDestroyed",
                [](LocalInGameAds& ads, Camera& cam, auto&) {
                    Destroy(cam.gameObject());
                    // Destroy takes effect with the frame, so a step is needed before the ads see
                    // the camera as gone.
                    Engine::Step();
                    EXPECT_EQ(ads.mainCamera(), nullptr);
                },
                kCenter, kCenter, false, false},
        TapCase{"ClickSwitchOff", [](auto&, auto&, InGameAdSurface& s) { s.SetClickable(false); }, kCenter,
                kCenter, false, false},
        TapCase{"SeenFromBehind",
                [](auto&, auto&, InGameAdSurface& s) {
                    // Half a turn about the y axis points the picture away from the camera; the
                    // back of a surface takes no taps.
                    s.transform()->SetRotation(Quaternion::Euler({0, 180, 0}));
                },
                kCenter, kCenter, false, false},
        TapCase{"LayerTheCameraDoesNotDraw",
                [](auto&, Camera& cam, InGameAdSurface& s) {
                    // The camera's mask is cut down to layer 0, so a surface on layer 8 is not
                    // drawn and must not be tappable either.
                    s.gameObject()->SetLayer(8);
                    cam.cullingMask = LayerMask::Of(0);
                },
                kCenter, kCenter, false, false},
        TapCase{"FlatScale",
                [](auto&, auto&, InGameAdSurface& s) {
                    // A zero scale along z makes the full transform impossible to invert, so the
                    // hit test must not depend on that inverse. The quad is flat anyway and stays
                    // tappable.
                    s.transform()->SetLocalScale({4, 2, 0});
                },
                kCenter, kCenter, false, true},
        TapCase{"SwitchTurnedOnByTheGameInThePressFrame",
                [](auto&, auto&, InGameAdSurface& s) {
                    // The switch is off until the game's own Update in the press frame. The tap
                    // still has to count, so the switch must not be judged before that Update has
                    // run.
                    s.SetClickable(false);
                    GameObject::Create("Glue")->AddComponent<TurnSwitchOnAtPress>()->surface = &s;
                },
                kCenter, kCenter, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InGameAdsTest, ATapOnAUIElementOfTheLayerUIDoesNotReachTheSurface) {
    GameObject* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<RectTransform>();
    canvasObject->AddComponent<Canvas>();
    GameObject* button = GameObject::Create("Button");
    button->SetLayer(LayerMask::NameToLayer("UI"));
    auto* rt = button->AddComponent<RectTransform>();
    rt->SetParent(canvasObject->transform(), false);
    // The square covers x 540 to 740, so the point at x 820 lies on the surface but clear of it.
    rt->SetSizeDelta({200, 200});  // centred on the screen
    button->AddComponent<UIImage>();

    // Both questions are asked without a tap first: the pointer is over UI, and so no surface is
    // found at that point.
    EXPECT_TRUE(LocalInGameAds::IsPointerOverUI(kCenter));
    EXPECT_EQ(ads.SurfaceAt(kCenter), nullptr);
    MouseTap(kCenter, kCenter);
    EXPECT_EQ(surface->imageIndex(), 0);
    TouchTap(kCenter, kCenter);
    EXPECT_EQ(surface->imageIndex(), 0);

    MouseTap(kBeside, kBeside);  // the next tap beside the button does
    EXPECT_EQ(surface->imageIndex(), 1);

    // Only the layer counts: an element on another layer lets the tap through.
    button->SetLayer(0);
    // The tap at the same place now gets through: the image goes from 1 back to 0 and the count
    // rises to 2.
    MouseTap(kCenter, kCenter);
    EXPECT_EQ(surface->imageIndex(), 0);
    EXPECT_EQ(surface->tapCount(), 2);
}

TEST_F(InGameAdsTest, OnlyTheNearestSurfaceAlongTheTapTakesIt) {
    // Half a metre at 3 m comes to about 104 pixels, so this one covers x 536 to 744 in front of
    // the larger surface, and x 820 lies only on the larger one.
    InGameAdSurface* near = MakeSurface("Near", {0, 0, 3}, {1, 1, 1});
    MouseTap(kCenter, kCenter);
    EXPECT_EQ(near->imageIndex(), 1);
    EXPECT_EQ(surface->imageIndex(), 0);
    MouseTap(kBeside, kBeside);  // outside the near one
    EXPECT_EQ(surface->imageIndex(), 1);
    EXPECT_EQ(near->imageIndex(), 1);
}

TEST_F(InGameAdsTest, OneInstanceServesAtATime) {
    LocalInGameAds second;
    second.SetMainCamera(camera);
    second.SetConsent(true);
    // Starting one instance stops the one that was serving. Otherwise both would see the same tap
    // and switch the image twice, leaving it as it was.
    second.Start();
    EXPECT_FALSE(ads.isStarted());
    EXPECT_TRUE(second.isStarted());
    MouseTap(kCenter, kCenter);
    EXPECT_EQ(surface->tapCount(), 1);  // not once per instance
    // Starting again while already started is only counted; the instance goes on serving and keeps
    // its consent.
    second.Start();
    EXPECT_EQ(second.startCalls(), 2);
    EXPECT_TRUE(second.consent());
    // Stopping the second does not bring the first one back, so the next tap finds nobody serving.
    second.Stop();
    MouseTap(kCenter, kCenter);
    EXPECT_EQ(surface->tapCount(), 1);
}

TEST(ScriptedInGameAds, RecordsTheCallsAndTheirState) {
    ScriptedInGameAds sdk;
    GameObject* cam = GameObject::Create("Main Camera");
    sdk.SetConsent(false);
    sdk.Start();
    sdk.SetMainCamera(cam->AddComponent<Camera>());
    sdk.Start();
    sdk.SetMainCamera(nullptr);
    sdk.Stop();
    // A camera is recorded by the name of its object and a missing one as "none". Repeated Start
    // calls are all kept, in order with the others.
    EXPECT_EQ(sdk.calls(), (std::vector<std::string>{"SetConsent false", "Start", "SetMainCamera Main Camera",
                                                     "Start", "SetMainCamera none", "Stop"}));
    EXPECT_EQ(sdk.startCalls(), 2);
    EXPECT_FALSE(sdk.isStarted());
    EXPECT_EQ(sdk.mainCamera(), nullptr);
}

}  // namespace
}  // namespace engine::sdk
