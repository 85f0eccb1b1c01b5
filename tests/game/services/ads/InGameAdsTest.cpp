// The in-game advertising glue: consent and start, the camera across scene changes, and surfaces that
// take a tap only when it is not on the interface.
#include <gtest/gtest.h>

#include "engine/core/LayerMask.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/sdk/ingame/InGameAdSurface.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "game/services/ads/InGameAdsHolder.h"
#include "game/services/ads/InGameAdsManager.h"
#include "tests/game/services/ads/AdsTestSupport.h"

using namespace engine;

namespace {

using InGameAdsTest = adstest::ScriptedSdks;

// Consent that is still undetermined is passed on as a refusal; only an explicit acceptance gives
// true.
TEST_F(InGameAdsTest, TheSdkGetsConsentOnlyWhenTheMediationConsentIsAccepted) {
    const std::pair<sdk::AdConsentStatus, const char*> cases[] = {
        {sdk::AdConsentStatus::Undetermined, "SetConsent false"},
        {sdk::AdConsentStatus::Accepted, "SetConsent true"},
        {sdk::AdConsentStatus::Denied, "SetConsent false"},
    };
    auto* manager = GameObject::Create("InGameAds")->AddComponent<InGameAdsManager>();
    for (auto [consent, line] : cases) {
        ads->SetConsent(consent);
        // The same manager is initialized three times and has to read the consent afresh each
        // time. Calls pile up across the rounds, so only the last two lines belong to the current
        // one.
        manager->Init();
        // Stops the test before the unsigned subtraction below could wrap around on a shorter
        // list.
        ASSERT_GE(inGame->calls().size(), 2u);
        EXPECT_EQ(inGame->calls()[inGame->calls().size() - 2], line) << sdk::AdConsentStatusName(consent);
        EXPECT_EQ(inGame->calls().back(), "Start");
    }
}

TEST_F(InGameAdsTest, InitOnStartBindsTheMainCameraThenStartsOnTheFirstFrame) {
    GameObject::Create("Main Camera")->AddComponent<Camera>();
    auto* manager = GameObject::Create("InGameAds")->AddComponent<InGameAdsManager>();
    // Set after the component is added but before the first frame, which is when the switch is
    // read.
    manager->_initOnStart = true;
    EXPECT_EQ(InGameAdsManager::instance.get(), manager);
    // The first in-game ads manager stays the instance, unlike the ads manager, where the latest
    // one takes over.
    GameObject::Create("InGameAds 2")->AddComponent<InGameAdsManager>();
    EXPECT_EQ(InGameAdsManager::instance.get(), manager);
    Engine::Step();
    EXPECT_EQ(inGame->calls(),
              (std::vector<std::string>{"SetMainCamera Main Camera", "SetConsent false", "Start"}));
}

TEST_F(InGameAdsTest, AfterASceneChangeTheSdkUsesTheNewScenesCamera) {
    Scene first = SceneManager::CreateScene("First");
    SceneManager::SetActiveScene(first);
    GameObject::Create("First Camera")->AddComponent<Camera>();
    auto* manager = GameObject::Create("InGameAds")->AddComponent<InGameAdsManager>();
    Engine::Step();
    // Without the start switch, the first frame makes no SDK calls, not even for the camera that
    // is already there.
    EXPECT_TRUE(inGame->calls().empty());

    // The first scene's camera is still enabled while the next scene becomes active.
    Scene next = SceneManager::CreateScene("Next");
    SceneManager::SetActiveScene(next);
    // Created after the scene became active, so a camera looked up at the moment of the change
    // would be the first scene's. The manager has to wait for the next frame.
    Camera* nextCamera = GameObject::Create("Next Camera")->AddComponent<Camera>();
    Engine::Step();
    EXPECT_EQ(inGame->mainCamera(), nextCamera);
    EXPECT_EQ(manager->camera(), nextCamera);
    // Exactly one call: the old scene's camera must not be bound on the way.
    EXPECT_EQ(inGame->calls(), (std::vector<std::string>{"SetMainCamera Next Camera"}));
}

class InGameAdsHolderTest : public adstest::ScriptedSdks {
  protected:
    void SetUp() override {
        ScriptedSdks::SetUp();
        Screen::SetSize(1280, 720);
        // Input and rendering get the same size, so that a tap position means the same pixel to
        // both.
        InputSystem::SetScreenSize({1280, 720});
        for (const char* name : {"Billboard", "Screen"})
            surfaces.push_back(GameObject::Create(name)->AddComponent<sdk::InGameAdSurface>());
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        button = GameObject::Create("Button");
        button->SetLayer(LayerMask::NameToLayer("UI"));
        auto* rt = button->AddComponent<RectTransform>();
        rt->SetParent(canvas->transform(), false);
        // Covers x from 540 to 740 and y from 260 to 460. A tap at (640, 360) hits its middle, and
        // one at (900, 360) lands 160 pixels to its right.
        rt->SetSizeDelta({200, 200});  // centred on the screen
        button->AddComponent<UIImage>();
        GameObject::Create("Holder")->AddComponent<InGameAdsHolder>();
    }

    // Holds the press for one frame, then releases it and runs two more, so that the next call
    // counts as a new tap.
    static void Press(Vector2 at, bool touch) {
        if (touch) {
            InputSystem::InjectTouch(0, TouchPhase::Began, at);
        } else {
            InputSystem::InjectMousePosition(at);
            InputSystem::InjectMouseButton(0, true);
        }
        Engine::Step();
        if (touch)
            InputSystem::InjectTouch(0, TouchPhase::Ended, at);
        else
            InputSystem::InjectMouseButton(0, false);
        Engine::Steps(2);
    }

    // True only if every surface has the expected state, so a mix of on and off fails for both
    // values.
    bool AllClickable(bool expected) const {
        for (auto* s : surfaces)
            if (s->clickable != expected) return false;
        return true;
    }

    std::vector<sdk::InGameAdSurface*> surfaces;
    GameObject* button = nullptr;
};

// The tap on the button turns the surfaces off and they stay off until the tap beside it turns
// them on again. The order of the two presses therefore matters in each round.
TEST_F(InGameAdsHolderTest, ATapOnTheInterfaceDoesNotReachTheSurfacesAndTheNextTapBesideItDoes) {
    for (bool touch : {false, true}) {
        SCOPED_TRACE(touch ? "touch" : "mouse");
        Press({640, 360}, touch);
        EXPECT_TRUE(AllClickable(false));
        Press({900, 360}, touch);
        EXPECT_TRUE(AllClickable(true));
    }
    // Only the layer "UI" counts.
    button->SetLayer(0);
    Press({640, 360}, false);
    EXPECT_TRUE(AllClickable(true));
}

TEST_F(InGameAdsHolderTest, WithoutATapTheSwitchesStayAsTheyAre) {
    // Off is the telling state here: the pointer rests beside the button, so a holder that updated
    // the surfaces without a tap would turn them on.
    for (auto* s : surfaces)
        s->SetClickable(false);
    InputSystem::InjectMousePosition({900, 360});
    Engine::Steps(3);
    EXPECT_TRUE(AllClickable(false));
}

}  // namespace
