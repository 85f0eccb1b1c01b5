// Layout groups, size fitters, layout elements and scroll views.
#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "tests/engine/ui/UIFixture.h"

using namespace engine;
using uitest::UIFixture;

namespace {

// Panel() fills panel and children for a test. It appends to children, so a second call in the
// same test would shift the indices At() uses.
class LayoutTest : public UIFixture {
  protected:
    // A 300×400 panel at (100, 100) with three children of the given preferred sizes.
    template <class Group>
    Group* Panel(std::initializer_list<Vector2> preferred) {
        panel = Rect("Panel", {100, 100, 300, 400});
        auto* group = Add<Group>(panel);
        // The order is left, right, top, bottom, which leaves an inner area of 270 x 330.
        group->padding = {10, 20, 30, 40};
        group->spacing = 5;
        int i = 0;
        for (Vector2 p : preferred) {
            // The starting size of 50 x 50 matters: a child keeps it on an axis the group does not
            // control.
            RectTransform* child = Rect(("Child" + std::to_string(i++)).c_str(), {0, 0, 50, 50}, panel);
            auto* le = Add<LayoutElement>(child);
            le->preferredWidth = p.x;
            le->preferredHeight = p.y;
            children.push_back(child);
        }
        return group;
    }

    // Gives the rect of the last layout, so call UISystem::Rebuild() first after any change.
    engine::Rect At(int i) const { return children[size_t(i)]->screenRect(); }

    RectTransform* panel = nullptr;
    std::vector<RectTransform*> children;
};

}  // namespace

TEST_F(LayoutTest, AVerticalGroupStacksChildrenFromTheTopWithPaddingAndSpacing) {
    auto* group = Panel<VerticalLayoutGroup>({{100, 60}, {80, 40}, {120, 20}});
    group->childControlWidth = true;
    group->childControlHeight = true;
    group->childForceExpandWidth = true;
    group->childForceExpandHeight = false;
    UISystem::Rebuild();
    // Panel top is y = 500; the top padding is 30, the left 10, the right 20.
    EXPECT_EQ(At(0), (engine::Rect{110, 410, 270, 60}));
    // Each child starts 5 below the one before: 410 - 5 - 40 = 365, then 365 - 5 - 20 = 340.
    // Forced expansion stretches all three to the inner width of 270, whatever width they prefer.
    EXPECT_EQ(At(1), (engine::Rect{110, 365, 270, 40}));
    EXPECT_EQ(At(2), (engine::Rect{110, 340, 270, 20}));
    // Axis 1 is vertical, where heights and gaps add up. On axis 0 the widest child counts, 120,
    // plus the side padding.
    EXPECT_FLOAT_EQ(group->preferredSize(1), 30 + 60 + 5 + 40 + 5 + 20 + 40);
    EXPECT_FLOAT_EQ(group->preferredSize(0), 10 + 120 + 20);
}

TEST_F(LayoutTest, AHorizontalGroupSharesSpareSpaceByFlexibleSizeOrAligns) {
    auto* group = Panel<HorizontalLayoutGroup>({{50, 10}, {70, 10}});
    group->childControlWidth = true;
    group->childControlHeight = false;
    group->childForceExpandWidth = false;
    group->childForceExpandHeight = false;
    children[1]->gameObject()->GetComponent<LayoutElement>()->flexibleWidth = 1;
    UISystem::Rebuild();
    // Inner width 270: the flexible child takes what is left after 50 + 5 + 70.
    EXPECT_EQ(At(0).x, 110);
    EXPECT_EQ(At(0).width, 50);
    // 110 + 50 + 5 = 165, and the 215 that remain of the inner 270 go to the only flexible child.
    EXPECT_EQ(At(1).x, 165);
    EXPECT_EQ(At(1).width, 215);
    EXPECT_EQ(At(1).height, 50) << "the height is the child's own";

    // A negative value takes the flexible width back, so the child returns to its preferred 70 and
    // the spare space is left to the alignment.
    children[1]->gameObject()->GetComponent<LayoutElement>()->flexibleWidth = -1;
    group->childAlignment = TextAnchor::MiddleCenter;
    UISystem::Rebuild();
    // 125 used of 270: centred, so 72.5 pixels of slack on the left.
    EXPECT_FLOAT_EQ(At(0).x, 110 + 72.5f);
    // The inner height is 330 and the children keep their 50, so half of the spare 280 lies below
    // them, above the bottom padding of 40.
    EXPECT_FLOAT_EQ(At(0).y, 100 + 40 + (400 - 70 - 50) * 0.5f);
}

TEST_F(LayoutTest, IgnoredAndInactiveChildrenAreLeftOut) {
    auto* group = Panel<VerticalLayoutGroup>({{10, 10}, {10, 10}, {10, 10}});
    group->childControlHeight = true;
    group->childForceExpandHeight = false;
    children[0]->gameObject()->GetComponent<LayoutElement>()->ignoreLayout = true;
    children[1]->gameObject()->SetActive(false);
    UISystem::Rebuild();
    // A left-out child takes neither its height nor a gap. If the first two still counted, this
    // top would be 30 lower.
    EXPECT_EQ(At(2).yMax(), 500 - 30) << "the third child comes first";
}

TEST_F(LayoutTest, AFittedScrollContentGrowsWithItsTextsAndScrolls) {
    RectTransform* view = Rect("View", {100, 100, 300, 200});
    Add<RectMask2D>(view);
    Add<UIImage>(view);
    auto* scroll = Add<ScrollRect>(view);
    scroll->horizontal = false;
    RectTransform* content = Rect("Content", {100, 100, 300, 10}, view);
    // Anchored to the view's top edge with the pivot at its own top, the content keeps its top at
    // 300 and grows downwards.
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1};
    content->sizeDelta = {0, 10};
    content->anchoredPosition = {0, 0};
    auto* group = Add<VerticalLayoutGroup>(content);
    group->childControlWidth = group->childControlHeight = true;
    group->childForceExpandHeight = false;
    group->spacing = 10;
    // The group reports the height its texts need and the fitter applies it to the content,
    // replacing the starting height of 10.
    Add<ContentSizeFitter>(content)->verticalFit = FitMode::PreferredSize;
    std::vector<Text*> texts;
    for (int i = 0; i < 6; ++i) {
        auto* t = Add<Text>(Rect(("Line" + std::to_string(i)).c_str(), {0, 0, 10, 10}, content));
        t->fontSize = 24;
        t->SetText(i == 5 ? "a long last line that has to wrap onto more lines in this narrow list" : "Line");
        texts.push_back(t);
    }
    scroll->content = content;
    // Widths have to be settled before heights, because the last text's height depends on where it
    // wraps.
    UISystem::Rebuild();
    float oneLine = texts[0]->preferredSize(1);
    ASSERT_GT(oneLine, 20);
    float last = texts[5]->preferredSize(1);
    EXPECT_GT(last, 2 * oneLine) << "wrapped at the width the group gave it";
    EXPECT_NEAR(content->screenRect().height, 5 * oneLine + last + 5 * 10, 0.5);
    EXPECT_NEAR(content->screenRect().yMax(), 300, 1e-3);

    // Dragging up shows the end of the list, no further.
    EventSystem::Process(-1, {200, 150}, true);
    EventSystem::Process(-1, {200, 180}, true);
    // Far more than the list's length, so the final position can only come from the scroll limit.
    EventSystem::Process(-1, {200, 2000}, true);
    EventSystem::Process(-1, {200, 2000}, false);
    UISystem::Rebuild();
    EXPECT_NEAR(content->screenRect().yMin(), 100, 1e-3);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0, 1e-4);
    // A vertical value of 1 is the top of the list and 0 the end.
    scroll->SetNormalizedPosition({0, 1});
    UISystem::Rebuild();
    EXPECT_NEAR(content->screenRect().yMax(), 300, 1e-3);
}

TEST_F(LayoutTest, AFitterSizesATextToItsPreferredWidth) {
    RectTransform* rt = Rect("Label", {10, 10, 5, 40});
    auto* text = Add<Text>(rt);
    // The rect starts only 5 wide; Overflow keeps the text on one line instead of wrapping it to
    // that.
    text->horizontalOverflow = HorizontalWrapMode::Overflow;
    text->SetText("Hello");
    Add<ContentSizeFitter>(rt)->horizontalFit = FitMode::PreferredSize;
    UISystem::Rebuild();
    float w = rt->screenRect().width;
    EXPECT_GT(w, 40);
    text->SetText("Hello, hello");
    UISystem::Rebuild();
    // Changing the text is enough to have the width fitted again. The factor 1.8 stays below the
    // growth from 5 to 12 characters, as letter widths differ.
    EXPECT_GT(rt->screenRect().width, 1.8f * w);
}
