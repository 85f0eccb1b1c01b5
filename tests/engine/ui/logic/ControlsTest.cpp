// Buttons, sliders, toggles and colour transitions driven by injected pointer events.
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIImage.h"
#include "tests/engine/ui/UIFixture.h"

using namespace engine;
using uitest::UIFixture;

namespace {

// Two buttons of 200 by 100 pixels that share the strip from x = 200 to 300. A click at x = 250
// therefore hits both and one at x = 150 only the lower, and a counter per button tells which of
// them reacted.
class ButtonsTest : public UIFixture {
  protected:
    void SetUp() override {
        // Has to come first: it creates the canvas that Rect uses as the parent.
        UIFixture::SetUp();
        // "Lower" is drawn first; "Upper" overlaps its right half and is on top.
        lower = MakeButton("Lower", {100, 100, 200, 100}, lowerClicks);
        upper = MakeButton("Upper", {200, 100, 200, 100}, upperClicks);
    }

    // The image gives the button an area that pointer events can hit. The counter is captured by
    // reference, so it must live as long as the button can still be clicked.
    Button* MakeButton(const char* name, engine::Rect r, int& clicks) {
        RectTransform* rt = Rect(name, r);
        Add<UIImage>(rt);
        Button* b = Add<Button>(rt);
        b->onClick.AddListener([&clicks] { ++clicks; });
        return b;
    }

    Button* lower = nullptr;
    Button* upper = nullptr;
    int lowerClicks = 0;
    int upperClicks = 0;
};

// A listener bound as object plus method, which can be removed again by naming the same pair.
struct Counter {
    int calls = 0;
    void Hit() { ++calls; }
};

}  // namespace

TEST_F(ButtonsTest, AClickReachesOnlyTheTopmostButton) {
    Click({250, 150});  // where both overlap
    EXPECT_EQ(upperClicks, 1);
    EXPECT_EQ(lowerClicks, 0);
    Click({150, 150});  // the lower one alone
    EXPECT_EQ(lowerClicks, 1);
    EXPECT_EQ(upperClicks, 1);
}

TEST_F(ButtonsTest, AGroupThatDoesNotBlockRaycastsLetsTheClickThrough) {
    upper->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Click({250, 150});
    EXPECT_EQ(upperClicks, 0);
    EXPECT_EQ(lowerClicks, 1);
}

// A button can be disabled by its own flag or by its group. Each pass sets both flags, so the
// second case is not disabled by what the first one left behind.
TEST_F(ButtonsTest, ANonInteractableButtonSwallowsTheClick) {
    struct Case {
        const char* name;
        bool ownFlag;
        bool groupInteractable;
    };
    for (const Case& c : {Case{"own flag off", false, true}, Case{"group not interactable", true, false}}) {
        SCOPED_TRACE(c.name);
        upperClicks = lowerClicks = 0;
        upper->SetInteractable(c.ownFlag);
        // The second pass finds the group added by the first and reuses it.
        CanvasGroup* g = upper->gameObject()->GetComponent<CanvasGroup>();
        if (!g) g = upper->gameObject()->AddComponent<CanvasGroup>();
        g->interactable = c.groupInteractable;
        Click({250, 150});
        EXPECT_EQ(upperClicks, 0);
        EXPECT_EQ(lowerClicks, 0) << "the disabled button still covers the one below";
        EXPECT_EQ(upper->currentSelectionState(), SelectionState::Disabled);
    }
}

// Both counters register the same method, so only the object tells them apart. Removing a must
// leave b as well as the lambda added by MakeButton.
TEST_F(ButtonsTest, ListenersAreRemovedByIdentity) {
    Counter a, b;
    upper->onClick.AddListener(&a, &Counter::Hit);
    upper->onClick.AddListener(&b, &Counter::Hit);
    upper->onClick.RemoveListener(&a, &Counter::Hit);
    Click({250, 150});
    EXPECT_EQ(a.calls, 0);
    EXPECT_EQ(b.calls, 1);
    EXPECT_EQ(upperClicks, 1);
}

TEST_F(ButtonsTest, ColoursFollowHoverPressAndDisable) {
    // Without a fade the tint reaches its new colour within the single step that tintAfter makes.
    upper->colors.fadeDuration = 0;
    upper->colors.highlightedColor = Color::yellow();
    upper->colors.pressedColor = Color::red();
    upper->colors.disabledColor = Color::gray();
    auto* image = upper->GetComponent<UIImage>();
    auto tintAfter = [&](auto&& action) {
        action();
        Engine::Step();
        return image->tint();
    };
    EXPECT_EQ(tintAfter([] { EventSystem::Process(-1, {250, 150}, false); }), Color::yellow());
    EXPECT_EQ(tintAfter([] { EventSystem::Process(-1, {250, 150}, true); }), Color::red());
    // Released while still over the button, so it goes back to the highlight; only moving away
    // brings the normal white.
    EXPECT_EQ(tintAfter([] { EventSystem::Process(-1, {250, 150}, false); }), Color::yellow());
    EXPECT_EQ(tintAfter([] { EventSystem::Process(-1, {10, 10}, false); }), Color::white());
    EXPECT_EQ(tintAfter([&] { upper->SetInteractable(false); }), Color::gray());
}

// Goes through injected device state and engine steps instead of calling the event system
// directly. Press and release get a step each, so that both button states are seen.
TEST_F(ButtonsTest, TheMouseFromTheInputModuleClicks) {
    InputSystem::InjectMousePosition({250, 150});
    InputSystem::InjectMouseButton(0, true);
    Engine::Step();
    InputSystem::InjectMouseButton(0, false);
    Engine::Step();
    EXPECT_EQ(upperClicks, 1);
    EXPECT_EQ(lowerClicks, 0);
}

namespace {

// The track spans x = 100 to 500 for values 0 to 10, so value = (x - 100) / 40. The listener
// records each change that is notified.
class SliderTest : public UIFixture {
  protected:
    void SetUp() override {
        UIFixture::SetUp();
        // A 400-pixel track from x = 100 with a fill and a 20-pixel handle.
        RectTransform* root = Rect("Slider", {100, 300, 400, 40});
        Add<UIImage>(root);
        slider = Add<Slider>(root);
        RectTransform* fill = Rect("Fill", {100, 300, 400, 40}, root);
        // Not a raycast target, so a press on the fill goes to the slider's own image.
        Add<UIImage>(fill)->raycastTarget = false;
        // No size of its own: the width comes from the anchors, which the slider moves with the
        // value.
        fill->sizeDelta = {0, 0};
        RectTransform* handleArea = Rect("Handle Area", {100, 300, 400, 40}, root);
        RectTransform* handle = Rect("Handle", {100, 300, 20, 40}, handleArea);
        // With the pivot in the middle, the centre of the handle marks the value, not its left
        // edge.
        handle->pivot = {0.5f, 0.5f};
        handle->sizeDelta = {20, 0};
        handle->anchoredPosition = {0, 0};
        Add<UIImage>(handle);
        slider->fillRect = fill;
        slider->handleRect = handle;
        slider->minValue = 0;
        slider->maxValue = 10;
        slider->onValueChanged.AddListener([this](float v) { values.push_back(v); });
        // Lays out the sizes changed above before a test sends pointer events.
        UISystem::Rebuild();
    }

    Slider* slider = nullptr;
    std::vector<float> values;
};

}  // namespace

TEST_F(SliderTest, AClickOnTheTrackSetsTheValueAndADragFollowsThePointer) {
    EventSystem::Process(-1, {200, 320}, true);  // a quarter along
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);
    // 3 pixels are worth 0.075, which gives 2.575.
    EventSystem::Process(-1, {203, 320}, true);  // sliders follow at once, below the drag threshold
    EventSystem::Process(-1, {400, 320}, true);
    EventSystem::Process(-1, {700, 320}, true);  // past the end: clamped
    EventSystem::Process(-1, {700, 320}, false);
    EXPECT_FLOAT_EQ(slider->value(), 10.0f);
    // One entry for the press and one for each of the three moves; the release changes nothing and
    // adds none.
    ASSERT_EQ(values.size(), 4u);
    EXPECT_NEAR(values[1], 2.575f, 1e-4);
    EXPECT_FLOAT_EQ(values[2], 7.5f);
    // The rectangles read below follow the new value only after a layout pass.
    UISystem::Rebuild();
    engine::Rect fill = slider->fillRect->screenRect();
    EXPECT_NEAR(fill.width, 400, 1e-3) << "the fill reaches the value";
    EXPECT_NEAR(slider->handleRect->screenRect().center().x, 500, 1e-3);
}

TEST_F(SliderTest, WholeNumbersAndSilentSetsAndDisabledSliders) {
    slider->wholeNumbers = true;
    EventSystem::Process(-1, {213, 320}, true);  // 2.825 rounds to 3
    EventSystem::Process(-1, {213, 320}, false);
    EXPECT_FLOAT_EQ(slider->value(), 3.0f);
    // Changes the value but not the list, which still holds just the 3 from the click.
    slider->SetValueWithoutNotify(6);
    EXPECT_EQ(values, (std::vector<float>{3.0f}));
    slider->SetInteractable(false);
    // x = 480 would ask for 9.5, but a disabled slider must keep its 6.
    EventSystem::Process(-1, {480, 320}, true);
    EventSystem::Process(-1, {480, 320}, false);
    EXPECT_FLOAT_EQ(slider->value(), 6.0f);
}

// The toggle starts on, so the first click turns it off and hides the mark, and the second brings
// it back.
TEST_F(UIFixture, AToggleFlipsAndShowsItsCheckMark) {
    RectTransform* rt = Rect("Toggle", {10, 10, 50, 50});
    Add<UIImage>(rt);
    RectTransform* check = Rect("Check", {20, 20, 30, 30}, rt);
    auto* mark = Add<UIImage>(check);
    // The click at (30, 30) also lies on the check mark, which must not take it from the toggle.
    mark->raycastTarget = false;
    auto* toggle = Add<Toggle>(rt);
    toggle->graphic = mark;
    std::vector<bool> seen;
    toggle->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
    Click({30, 30});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(mark->enabled());
    Click({30, 30});
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    EXPECT_TRUE(mark->enabled());
}
