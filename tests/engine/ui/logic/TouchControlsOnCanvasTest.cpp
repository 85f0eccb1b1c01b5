// The touch-controls kit placed on a canvas: widgets track their RectTransform's screen rect (anchors and
// the canvas scale included) in place of their plain rect, and the joystick's handle shows the stick.
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/input/touch/TouchButton.h"
#include "engine/input/touch/TouchControls.h"
#include "engine/input/touch/VirtualJoystick.h"
#include "engine/ui/UIImage.h"
#include "tests/engine/ui/UIFixture.h"

using namespace engine;

namespace {

// A canvas at half the screen's resolution (scale 2 on 1280 x 720): a 100 x 100 stick 20 units from the
// bottom-left corner (screen 40..240, centre 140, 140, radius 100 px) with a handle at its centre, and an
// 80 x 40 fire button 20 units from the bottom-right corner (screen x 1080..1240, y 40..120).
class TouchControlsOnCanvasTest : public uitest::UIFixture {
  protected:
    void SetUp() override {
        UIFixture::SetUp();
        auto* scaler = canvasObject->AddComponent<CanvasScaler>();
        scaler->referenceResolution = {640, 360};

        stickRect = Place("Stick", {0, 0}, {20, 20}, {100, 100});
        Add<UIImage>(stickRect);
        joystick = Add<VirtualJoystick>(stickRect);
        // Far from where the canvas puts it: the RectTransform wins.
        joystick->rect = {1000, 500, 200, 200};
        handleRect = Place("Handle", {0.5f, 0.5f}, {0, 0}, {40, 40}, stickRect);
        Add<UIImage>(handleRect);
        joystick->handle = handleRect;

        RectTransform* fire = Place("Fire", {1, 0}, {-20, 20}, {80, 40});
        Add<UIImage>(fire);
        button = Add<TouchButton>(fire);
        button->keyCode = KeyCode::E;
        UISystem::Rebuild();
    }

    // An element anchored (and pivoted) at `anchor` of its parent.
    RectTransform* Place(const char* name, Vector2 anchor, Vector2 position, Vector2 size,
                         Transform* parent = nullptr) {
        auto* rt = GameObject::Create(name)->AddComponent<RectTransform>();
        rt->SetParent(parent ? parent : canvasObject->transform(), false);
        rt->anchorMin = rt->anchorMax = rt->pivot = anchor;
        rt->anchoredPosition = position;
        rt->sizeDelta = size;
        rt->Refresh();
        return rt;
    }

    RectTransform* stickRect = nullptr;
    RectTransform* handleRect = nullptr;
    VirtualJoystick* joystick = nullptr;
    TouchButton* button = nullptr;
};

TEST_F(TouchControlsOnCanvasTest, InjectedTouchesDriveAxesKeysAndTheHandle) {
    struct Frame {
        void (*input)();
        float horizontal, vertical;
        Vector2 handle;  // canvas units: half the screen pixels
        bool key, keyDown, keyUp;
    };
    const Frame frames[] = {
        // A finger on the stick's plain rect, which the canvas overrides, does nothing.
        {[] {
             InputSystem::InjectTouch(2, TouchPhase::Began, {1100, 600});
         },
         0,
         0,
         {0, 0},
         false,
         false,
         false},
        {[] {
             InputSystem::InjectTouch(2, TouchPhase::Ended, {1100, 600});
             InputSystem::InjectTouch(0, TouchPhase::Began, {190, 140});
         },
         0.5f,
         0,
         {25, 0},
         false,
         false,
         false},
        // Dragged far below the stick: full deflection, the handle at the rim.
        {[] {
             InputSystem::InjectTouch(0, TouchPhase::Moved, {140, -160});
         },
         0,
         -1,
         {0, -50},
         false,
         false,
         false},
        // The button's key counts from the frame after the press.
        {[] {
             InputSystem::InjectTouch(1, TouchPhase::Began, {1100, 60});
         },
         0,
         -1,
         {0, -50},
         false,
         false,
         false},
        {[] {}, 0, -1, {0, -50}, true, true, false},
        {[] {
             InputSystem::InjectTouch(0, TouchPhase::Ended, {140, -160});
         },
         0,
         0,
         {0, 0},
         true,
         false,
         false},
        {[] {
             InputSystem::InjectTouch(1, TouchPhase::Ended, {1100, 60});
         },
         0,
         0,
         {0, 0},
         true,
         false,
         false},
        {[] {}, 0, 0, {0, 0}, false, false, true},
    };
    int n = 0;
    for (const Frame& f : frames) {
        SCOPED_TRACE(++n);
        f.input();
        Engine::Step();
        EXPECT_FLOAT_EQ(TouchControls::GetAxis("Horizontal"), f.horizontal);
        EXPECT_FLOAT_EQ(TouchControls::GetAxis("Vertical"), f.vertical);
        EXPECT_FLOAT_EQ(handleRect->anchoredPosition.x, f.handle.x);
        EXPECT_FLOAT_EQ(handleRect->anchoredPosition.y, f.handle.y);
        EXPECT_EQ(TouchControls::GetKey(KeyCode::E), f.key);
        EXPECT_EQ(TouchControls::GetKeyDown(KeyCode::E), f.keyDown);
        EXPECT_EQ(TouchControls::GetKeyUp(KeyCode::E), f.keyUp);
    }
}

// The rect is read every frame, so a widget follows the layout when the screen changes size.
TEST_F(TouchControlsOnCanvasTest, TheRectFollowsTheCanvasWhenTheScreenResizes) {
    Screen::SetSize(640, 360);  // scale 1: the button now spans x 540..620, y 20..60
    Engine::Step();             // lays the canvas out for the new size
    InputSystem::InjectTouch(1, TouchPhase::Began, {1100, 60});
    Engine::Step();
    EXPECT_FALSE(button->isPressed());
    InputSystem::InjectTouch(1, TouchPhase::Ended, {1100, 60});
    InputSystem::InjectTouch(2, TouchPhase::Began, {600, 30});
    Engine::Step();
    EXPECT_TRUE(button->isPressed());
}

// Objects without a RectTransform keep using their plain rect while the UI is present.
TEST_F(TouchControlsOnCanvasTest, AWidgetWithoutARectTransformUsesItsRect) {
    auto* plain = GameObject::Create("Plain")->AddComponent<VirtualJoystick>();
    plain->rect = {600, 400, 100, 100};
    plain->horizontalAxis = "PlainX";
    InputSystem::InjectTouch(3, TouchPhase::Began, {675, 450});
    Engine::Step();
    EXPECT_FLOAT_EQ(TouchControls::GetAxis("PlainX"), 0.5f);
}

}  // namespace
