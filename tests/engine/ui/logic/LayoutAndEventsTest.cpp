// Rectangles on a scaled canvas, raycasts and pointer events.
#include <gtest/gtest.h>

#include "engine/content/ContentDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticReset.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISystem.h"

using namespace engine;

namespace {

// One log shared by the handlers below. Tests compare it whole, so the order of entries matters as
// much as their text.
std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

// Writes each event to the log under its object's name. It takes no pointer-up event, so a release
// leaves no entry of its own, and drag positions are cut to whole pixels.
class Clickable : public Graphic,
                  public IPointerClickHandler,
                  public IPointerDownHandler,
                  public IDragHandler,
                  public IEndDragHandler {
    ENGINE_CLASS(Clickable, Graphic)
  public:
    void OnPointerClick(PointerEventData&) override { Heard().push_back(name() + ".click"); }
    void OnPointerDown(PointerEventData&) override { Heard().push_back(name() + ".down"); }
    void OnDrag(PointerEventData& e) override {
        Heard().push_back(name() + ".drag " + std::to_string(int(e.position.x)));
    }
    void OnEndDrag(PointerEventData&) override { Heard().push_back(name() + ".enddrag"); }
};
ENGINE_REGISTER(Clickable, "Test.Clickable") {}

// The log is static and outlives a test; without this, entries of one test would show up in the
// next one's comparison.
ENGINE_ON_TEST_RESET() {
    Heard().clear();
}

// A 1920×1080 reference canvas on a 960×540 screen: everything is half size.
void Load(const std::string& extra = "") {
    ContentErrors errors;
    // The extra text is spliced into the canvas's children right after Button, so it must start
    // with a comma to keep the JSON valid.
    ContentDatabase::AddFile("scenes/UI.scene.json", R"({"name": "UI", "objects": [
      {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"},
        {"type": "CanvasScaler", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5}],
       "children": [
        {"name": "Back", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                                        {"type": "Test.Clickable"}]},
        {"name": "Button", "components": [{"type": "RectTransform", "anchoredPosition": [200, 0], "sizeDelta": [400, 200]},
                                          {"type": "Test.Clickable"}],
         "children": [{"name": "Label", "components": [{"type": "RectTransform", "sizeDelta": [100, 50]}, {"type": "Graphic"}]}]}
        )" + extra + R"(]}]})",
                             errors);
    // Content errors fail the test but do not stop the load, so all of them are listed.
    for (const auto& e : errors)
        ADD_FAILURE() << e.ToString();
    Screen::SetSize(960, 540);
    SceneManager::LoadSceneAsync("UI", LoadSceneMode::Single);
    // The load is asynchronous; this frame completes it, so callers can find the objects as soon
    // as Load returns.
    Engine::Step();
}

// The name must exist in the loaded scene, as the result of Find is used unchecked. An object with
// a plain transform gives null.
RectTransform* Rt(const char* name) {
    return dynamic_cast<RectTransform*>(GameObject::Find(name)->transform());
}

// Press and release happen at the same point, so no drag can begin between them.
void Click(Vector2 at) {
    EventSystem::Process(-1, at, true);
    EventSystem::Process(-1, at, false);
}

}  // namespace

// Width and height both give a scale of 0.5 (960/1920 and 540/1080), so the match setting does not
// affect the result. Back is anchored to all four edges with no size delta and therefore fills the
// screen.
TEST(UILayout, AnchorsPivotAndTheScaledCanvas) {
    Load();
    UISystem::Rebuild();
    Rect back = Rt("Back")->screenRect();
    EXPECT_NEAR(back.width, 960, 1e-3);
    EXPECT_NEAR(back.height, 540, 1e-3);
    Rect button = Rt("Button")->screenRect();
    // 400×200 reference pixels at half scale, centred 200 reference pixels right of the middle.
    EXPECT_NEAR(button.width, 200, 1e-3);
    EXPECT_NEAR(button.height, 100, 1e-3);
    // The centre is 480 + 200 * 0.5 = 580; half the button's width of 200 is taken off to get its
    // left edge.
    EXPECT_NEAR(button.x, 480 + 100 - 100, 1e-3);
    EXPECT_NEAR(button.y, 270 - 50, 1e-3);
    EXPECT_NEAR(Rt("Button")->position().x, 580, 1e-3) << "positions read as screen pixels";
    // At the reference size the scale becomes 1, so the button reads its full 400 once the canvas
    // is rebuilt.
    Screen::SetSize(1920, 1080);
    UISystem::Rebuild();
    EXPECT_NEAR(Rt("Button")->screenRect().width, 400, 1e-3) << "follows the screen";
}

TEST(UIEvents, AClickReachesTheTopmostHandlerThroughItsLabel) {
    Load();
    Click({580, 270});  // on the label, which has no handler: its parent button takes the click
    Click({50, 50});    // the background only
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Button.down", "Button.click", "Back.down", "Back.click"}));
    // Hits come topmost first: the label, then its parent button, then the background that was
    // created before them.
    auto hits = EventSystem::RaycastAll({580, 270});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject->name(), "Label");
    EXPECT_EQ(hits[2].gameObject->name(), "Back");
}

TEST(UIEvents, AGroupThatDoesNotBlockRaycastsLetsThePointerThrough) {
    Load();
    auto* group = GameObject::Find("Button")->AddComponent<CanvasGroup>();
    // The group also covers the label below the button. If the label still blocked, the click
    // would climb from it to the button instead of reaching Back.
    group->blocksRaycasts = false;
    Click({580, 270});
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Back.down", "Back.click"}));
}

// A move of 5 pixels from the press is still a click in the making, while 40 pixels starts the
// drag. The release is over the button too, yet it ends the drag and gives no click.
TEST(UIEvents, DraggingPastTheThresholdDragsInsteadOfClicking) {
    Load();
    EventSystem::Process(-1, {560, 270}, true);
    EventSystem::Process(-1, {565, 270}, true);  // within the threshold: no drag yet
    EventSystem::Process(-1, {600, 270}, true);
    EventSystem::Process(-1, {620, 270}, false);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Button.down", "Button.drag 600", "Button.enddrag"}));
}

TEST(UIEvents, PressAndReleaseOnDifferentElementsIsNoClick) {
    Load();
    EventSystem::Process(-1, {580, 270}, true);
    EventSystem::Process(-1, {20, 20}, false);
    // The long way between press and release may count as a drag. That is not the point here, so
    // drag entries are dropped before comparing.
    Heard().erase(std::remove_if(Heard().begin(), Heard().end(),
                                 [](auto& s) { return s.find("drag") != std::string::npos; }),
                  Heard().end());
    // Neither the pressed element nor the one under the release hears a click.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Button.down"}));
}

namespace {
// A second receiver of presses and clicks on the same object as a Clickable.
class AlsoListens : public Behaviour,
                    public IPointerDownHandler,
                    public IPointerUpHandler,
                    public IPointerClickHandler {
    ENGINE_CLASS(AlsoListens, Behaviour)
  public:
    void OnPointerDown(PointerEventData&) override { Heard().push_back("also.down"); }
    // The Clickable has no release handler, so this is the only source of an up entry.
    void OnPointerUp(PointerEventData&) override { Heard().push_back("also.up"); }
    void OnPointerClick(PointerEventData&) override { Heard().push_back("also.click"); }
};
ENGINE_REGISTER(AlsoListens, "Test.AlsoListens") {}
}  // namespace

TEST(UIEvents, EveryHandlerOnTheObjectHearsPressReleaseAndClick) {
    Load();
    // The added component comes after the Clickable from the content, and handlers of one event
    // are called in that order. The release is delivered before the click.
    GameObject::Find("Button")->AddComponent<AlsoListens>();
    Click({580, 270});
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Button.down", "also.down", "also.up", "Button.click",
                                                 "also.click"}));
}

TEST(UIContent, AnImageIsMadeAFilledBarFromContent) {
    // Content names the component "Image" and writes the enum values as words; the checks below
    // show that they arrive in the matching UIImage fields.
    Load(R"(, {"name": "Bar", "components": [{"type": "RectTransform"},
        {"type": "Image", "imageType": "Filled", "fillMethod": "Horizontal", "fillAmount": 0.25}]})");
    auto* bar = GameObject::Find("Bar")->GetComponent<UIImage>();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->type, ImageType::Filled);
    EXPECT_EQ(bar->fillMethod, FillMethod::Horizontal);
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.25f);
}
