// World markers on a 1280 x 720 screen-space canvas, seen through a camera at the origin looking along +z
// with the player standing at the camera.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/log/LogCapture.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/ui/UIManager.h"
#include "game/player/controllers/PlayerTransform.h"
#include "game/screens/WorldMarkersController.h"
#include "game/screens/WorldSpaceMarker.h"

using namespace engine;

namespace {

// The size delta of a test marker at scale 1. The edge tests work out their insets from it, so a
// marker at scale s should stop 100 * s / 2 from a side edge and 50 * s / 2 from the bottom or
// top.
constexpr float kMarkerWidth = 100;
constexpr float kMarkerHeight = 50;

// Builds a camera, a player, a canvas and a controller with a pool of two markers. Tests bind
// markers through ShowMarker, step the engine so the markers follow their targets, then read the
// result from the marker's own objects. The pool size matters: a third target finds no room while
// both markers are bound.
class WorldMarkersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SceneManager::CreateScene("Level");
        // The camera and the player keep their default position, so a target's distance is simply
        // the length of its position vector. Moving either one would invalidate the expected
        // labels, scales and edge positions.
        GameObject* eye = GameObject::Create("Camera");
        camera = eye->AddComponent<Camera>();
        GameObject::Create("Player")->AddComponent<PlayerTransform>();

        GameObject* canvasObject = GameObject::Create("MainCanvas");
        canvasObject->AddComponent<RectTransform>();
        canvas = canvasObject->AddComponent<Canvas>();

        controller = GameObject::Create("Markers")->AddComponent<WorldMarkersController>();
        // The single table entry leaves its kind at the default, and the tests look it up as
        // DefaultTarget. Its colour and its scale of 0.9 are unusual enough to show that they came
        // from the table.
        WorldMarkerInfo info;
        info._color = Color{1, 0, 0, 1};
        info._scale = 0.9f;
        controller->_markersInfo.push_back(info);
        for (int i = 0; i < 2; ++i)
            controller->_markers.emplace_back(MakeMarker());
        // Gives the new components their first frame before a test calls ShowMarker.
        Engine::Step();
    }

    // Builds the object tree a marker needs: the marker's rect under the canvas, with the view and
    // the distance label as two separate children. Because the label is not inside the view, its
    // text can still be checked while the view is hidden.
    WorldSpaceMarker* MakeMarker() {
        GameObject* go = GameObject::Create("Marker");
        // The RectTransform is added before transform() is used for parenting, since it becomes
        // the object's transform; Rect() depends on that when it casts.
        auto* rect = go->AddComponent<RectTransform>();
        go->transform()->SetParent(canvas->transform(), false);
        // Both anchors sit in the parent's lower-left corner, so anchoredPosition can be read
        // directly as a position measured from that corner.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetSizeDelta({kMarkerWidth, kMarkerHeight});
        auto* marker = go->AddComponent<WorldSpaceMarker>();

        GameObject* view = GameObject::Create("View");
        view->AddComponent<RectTransform>();
        view->transform()->SetParent(go->transform(), false);
        marker->_view = view;
        marker->_iconImage = view->AddComponent<UIImage>();
        GameObject* label = GameObject::Create("Distance");
        label->AddComponent<RectTransform>();
        label->transform()->SetParent(go->transform(), false);
        marker->_distanceText = label->AddComponent<Text>();
        // The view starts hidden, so a test that finds it active knows the controller or the
        // marker switched it on.
        view->SetActive(false);
        return marker;
    }

    static Transform* MakeTarget(Vector3 position) {
        GameObject* go = GameObject::Create("Target");
        go->transform()->SetPosition(position);
        return go->transform();
    }
    // Gives null if the object's transform is not a RectTransform; objects from MakeMarker have
    // one.
    static RectTransform* Rect(WorldSpaceMarker* m) { return dynamic_cast<RectTransform*>(m->transform()); }
    WorldSpaceMarker* Marker(int i) const { return controller->_markers[i].get(); }

    Camera* camera = nullptr;
    Canvas* canvas = nullptr;
    WorldMarkersController* controller = nullptr;
};

// One distance along the camera's view axis with the expected view state, label and marker scale.
// A maxVisibleDistance of 0 or below sets no limit, as the 300 m and 1000 m rows show.
struct DistanceCase {
    const char* name;
    float distance;
    float maxVisibleDistance;
    bool viewShown;
    const char* text;
    float scale;
};

class MarkerDistance : public WorldMarkersTest, public ::testing::WithParamInterface<DistanceCase> {};

TEST_P(MarkerDistance, ScalesLabelsAndHidesByDistance) {
    const DistanceCase& c = GetParam();
    controller->ShowMarker(MakeTarget({0, 0, c.distance}), WorldMarkerType::DefaultTarget,
                           c.maxVisibleDistance);
    // The target is bound by the call above, but the distance, label and scale are worked out as
    // frames run.
    Engine::Steps(2);
    WorldSpaceMarker* m = Marker(0);
    EXPECT_TRUE(m->IsActive()) << "a marker hidden by distance stays bound";
    EXPECT_EQ(m->_view->activeSelf(), c.viewShown);
    EXPECT_EQ(m->_distanceText->text(), c.text);
    // Distance scales the marker's own rect in x and y and leaves z at 1. The table's scale goes
    // on the view below it, so the two multiply on screen instead of overwriting each other.
    EXPECT_NEAR(Rect(m)->localScale().x, c.scale, 1e-5f);
    EXPECT_NEAR(Rect(m)->localScale().y, c.scale, 1e-5f);
    EXPECT_EQ(Rect(m)->localScale().z, 1.0f);
}

// The scale runs from 0.5 to 1: 100 m still gives 0.5, 300 m gives 0.74875 and 1000 m gives 1.
// Labels round up, so 0.3 reads 1m and 12.2 reads 13m. The first row is hidden for being too near,
// although its limit is 0; the third because 100 is past its limit of 50.
INSTANTIATE_TEST_SUITE_P(Cases, MarkerDistance,
                         ::testing::Values(DistanceCase{"TooClose", 0.3f, 0, false, "1m", 0.5f},
                                           DistanceCase{"ThreeHundredMetres", 300, 0, true, "300m", 0.74875f},
                                           DistanceCase{"BeyondItsLimit", 100, 50, false, "100m", 0.5f},
                                           DistanceCase{"NegativeLimitNeverHides", 1000, -1, true, "1000m",
                                                        1.0f},
                                           DistanceCase{"PartMetresRoundUp", 12.2f, 20, true, "13m", 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldMarkersTest, OffScreenTargetsStayInsideTheEdges) {
    const float w = float(Screen::width());
    const float h = float(Screen::height());

    controller->ShowMarker(MakeTarget({1000, 0, 10}), WorldMarkerType::DefaultTarget, 0);
    Engine::Steps(3);
    // At about 1000 m the marker is full size: half its width in from the right edge, mid height.
    const Vector2 right = Rect(Marker(0))->anchoredPosition;
    // On the 1280 x 720 screen this is 1280 - 50 = 1230, with y near 360. The y tolerance is
    // looser because height comes from the projection, while x is clamped to the edge.
    EXPECT_NEAR(right.x, w - kMarkerWidth * 0.5f, 1e-3f);
    EXPECT_NEAR(right.y, h * 0.5f, 0.5f);

    // The first target still holds marker 0, so this one takes marker 1. It is 10 m away, which
    // gives scale 0.5 and so insets of 25 and 12.5.
    controller->ShowMarker(MakeTarget({0, 0, -10}), WorldMarkerType::DefaultTarget, 0);
    Engine::Steps(3);
    // Straight behind: mirrored to the lower-left corner, inset by half the half-size marker.
    const Vector2 behind = Rect(Marker(1))->anchoredPosition;
    EXPECT_NEAR(behind.x, kMarkerWidth * 0.5f * 0.5f, 1e-3f);
    EXPECT_NEAR(behind.y, kMarkerHeight * 0.5f * 0.5f, 1e-3f);
}

TEST_F(WorldMarkersTest, ThePanelManagersMainCanvasIsTheLayoutArea) {
    // The services' canvas draws at twice the pixel size, so its area is half the screen's.
    GameObject* mainObject = GameObject::Create("ServicesCanvas");
    mainObject->AddComponent<RectTransform>();
    auto* mainCanvas = mainObject->AddComponent<Canvas>();
    auto* scaler = mainObject->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaleMode::ConstantPixelSize;
    scaler->scaleFactor = 2;
    // The UIManager appears after the markers were built under another canvas. The layout area
    // must come from its main canvas, even though that canvas is not the markers' parent.
    GameObject::Create("UIManager")->AddComponent<UIManager>()->_mainCanvas = mainCanvas;

    controller->ShowMarker(MakeTarget({1000, 0, 10}), WorldMarkerType::DefaultTarget, 0);
    Engine::Steps(3);
    const Vector2 right = Rect(Marker(0))->anchoredPosition;
    // A scale factor of 2 makes the area 640 x 360, so the marker stops at 640 - 50 = 590 and sits
    // at half of 360, which is 180.
    EXPECT_NEAR(right.x, float(Screen::width()) / 2 - kMarkerWidth * 0.5f, 1e-3f);
    EXPECT_NEAR(right.y, float(Screen::height()) / 4, 0.5f);
}

TEST_F(WorldMarkersTest, AMarkedTargetKeepsItsFirstMarker) {
    Transform* target = MakeTarget({0, 0, 30});
    controller->ShowMarker(target, WorldMarkerType::DefaultTarget, 50);
    // The second call for the same target has to be ignored entirely: it may neither take the free
    // marker nor replace the limit of 50 with 5.
    controller->ShowMarker(target, WorldMarkerType::DefaultTarget, 5);
    EXPECT_TRUE(Marker(0)->IsActive());
    EXPECT_FALSE(Marker(1)->IsActive());
    // No frame has run since ShowMarker, so the limit, the icon colour and the view scale must be
    // set by the call itself.
    EXPECT_EQ(Marker(0)->MaxVisibleDistance(), 50);
    EXPECT_EQ(Marker(0)->_iconImage->color, (Color{1, 0, 0, 1}));
    EXPECT_NEAR(Marker(0)->_view->transform()->localScale().x, 0.9f, 1e-6f);
}

TEST_F(WorldMarkersTest, MarkersAreFreedByHideByDisableAllAndByTheirTargetsEnd) {
    Transform* a = MakeTarget({0, 0, 30});
    Transform* b = MakeTarget({5, 0, 30});
    controller->ShowMarker(a, WorldMarkerType::DefaultTarget, 0);
    controller->ShowMarker(b, WorldMarkerType::DefaultTarget, 0);

    LogCapture logs;
    Transform* c = MakeTarget({-5, 0, 30});
    // Targets a and b hold both markers, so this request is turned down with a warning and c stays
    // unmarked; the controller neither grows the pool nor takes a marker from another target.
    controller->ShowMarker(c, WorldMarkerType::DefaultTarget, 0);
    EXPECT_EQ(controller->FindMarker(c), nullptr);
    EXPECT_TRUE(logs.Has(LogLevel::Warning, "no free marker"));

    controller->HideMarker(a);
    EXPECT_FALSE(Marker(0)->IsActive());
    EXPECT_FALSE(Marker(0)->_view->activeSelf());
    // Hiding a freed marker 0, and the same request that failed before now succeeds with that
    // marker.
    controller->ShowMarker(c, WorldMarkerType::DefaultTarget, 0);
    EXPECT_EQ(controller->FindMarker(c), Marker(0));

    // Destroy takes effect as frames run, not at the call, so the marker can notice the lost
    // target only after some steps.
    Destroy(b->gameObject());
    Engine::Steps(2);
    EXPECT_FALSE(Marker(1)->IsActive());

    controller->DisableAll();
    EXPECT_FALSE(Marker(0)->IsActive());
    EXPECT_FALSE(Marker(0)->_view->activeSelf());
}

TEST_F(WorldMarkersTest, AKindMissingFromTheTableIsReportedAndMarksNothing) {
    // The free markers are still there, so the missing table entry is the one reason for the
    // refusal, and the log must name it as an error and not as a full pool.
    controller->_markersInfo.clear();
    LogCapture logs;
    Transform* target = MakeTarget({0, 0, 30});
    controller->ShowMarker(target, WorldMarkerType::DefaultTarget, 0);
    EXPECT_EQ(controller->FindMarker(target), nullptr);
    EXPECT_TRUE(logs.Has(LogLevel::Error, "no marker kind"));
}

TEST_F(WorldMarkersTest, WithoutAPublishedPlayerTheMarkerWaits) {
    // DestroyImmediate removes the player before ShowMarker runs; a plain Destroy would leave it
    // in place for the call.
    DestroyImmediate(FindFirstObjectByType<PlayerTransform>()->gameObject());
    controller->ShowMarker(MakeTarget({0, 0, 30}), WorldMarkerType::DefaultTarget, 0);
    Engine::Steps(2);
    // The marker stays bound to its target, but its label is not written, as there is no player to
    // measure the distance from.
    EXPECT_TRUE(Marker(0)->IsActive());
    EXPECT_EQ(Marker(0)->_distanceText->text(), "");
}

}  // namespace
