// The mode-unlock buttons: ads watched per counter, shared counters, opening on the tap after the last
// ad, and what each opens.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/log/LogCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/save/PlayerData.h"
#include "game/core/scenes/GameModeManager.h"
#include "game/screens/BlorpixWorldButton.h"
#include "game/screens/LevelsPanel.h"
#include "game/screens/MenuPanel.h"
#include "game/screens/SetToiletModeButton.h"
#include "game/screens/UnlockAgentsVsToiletsModeButton.h"
#include "game/screens/UnlockToiletsVsAgentsModeButton.h"
#include "game/services/ads/AdsManager.h"
#include "tests/game/screens/menu/ScreensFixture.h"

using engine::GameObject;
using engine::LogLevel;

namespace {

// Makes a named child with a text component, for the labels a button expects to find in its
// fields.
engine::Text* Label(GameObject* parent, const char* name) {
    GameObject* object = GameObject::Create(name);
    object->transform()->SetParent(parent->transform(), false);
    return object->AddComponent<engine::TextLabel>();
}

GameObject* Child(GameObject* parent, const char* name) {
    GameObject* object = GameObject::Create(name);
    object->transform()->SetParent(parent->transform(), false);
    return object;
}

// A button of class T with every display object its class has; enabled once set up.
template <class T>
T* MakeButton(const std::function<void(T&, GameObject*)>& extra = {}) {
    GameObject* object = GameObject::Create(T::StaticClass().name());
    object->SetActive(false);
    object->AddComponent<engine::Button>();
    T* button = object->AddComponent<T>();
    button->adsCounterTxt = Label(object, "Counter");
    if (extra) extra(*button, object);
    object->SetActive(true);
    return button;
}

// For buttons whose counter sits in an object of its own, which disappears when the mode is open.
template <class T>
T* WithCounterObject() {
    return MakeButton<T>([](T& b, GameObject* o) { b.counterObj = Child(o, "CounterObj"); });
}

// For buttons that swap the ad icon and counter for a play label when the mode is open. The label
// starts hidden, matching a mode that is still locked.
template <class T>
T* WithPlayLabel() {
    return MakeButton<T>([](T& b, GameObject* o) {
        b.playTxt = Label(o, "Play");
        b.playTxt->gameObject()->SetActive(false);
        b.watchAdsIconObj = Child(o, "AdIcon");
    });
}

// Starts on the agents' side: the toilet play button and frame are off and the agent ones are on.
// Frames are switched by enabling the image component, play buttons by activating their objects,
// so tests check the two differently.
SetToiletModeButton* ToiletSwitch() {
    return MakeButton<SetToiletModeButton>([](SetToiletModeButton& b, GameObject* o) {
        b.counterObj = Child(o, "CounterObj");
        b.toiletPlayBtn = Child(o, "ToiletPlay");
        b.agentPlayBtn = Child(o, "AgentPlay");
        b.toiletFrame = Child(o, "ToiletFrame")->AddComponent<engine::UIImage>();
        b.agentFrame = Child(o, "AgentFrame")->AddComponent<engine::UIImage>();
        b.toiletPlayBtn->SetActive(false);
        b.toiletFrame->SetEnabled(false);
    });
}

// Builds unlock buttons from code and taps them with a rewarded ad ready. A tap on a locked mode
// asks for an ad, a finished ad raises a counter in PlayerData, and a tap at 3 of 3 opens the mode
// instead. Buttons for the same side share one saved counter, but each refreshes its own display,
// so the saved value and the label are checked apart.
class ModeUnlockTest : public menutest::ScreensTest {
  protected:
    void SetUp() override {
        ScreensTest::SetUp();
        ads->SetRewardedReady(true);
        // The menu is put up so that a test can tell whether a tap stayed there or moved on to the
        // levels.
        UIManager::Instance->ShowPanel<MenuPanel>();
    }
    // MakeButton does not set btn, so the press works because the button component finds its own
    // Button.
    static void Tap(ModeUnlockButton* b) { b->btn->Press(); }
    static std::string Reads(ModeUnlockButton* b) { return b->adsCounterTxt->text(); }
    // Taps and watches the ad to its end.
    void Watch(ModeUnlockButton* b) {
        Tap(b);
        CompleteRewarded();
    }
    // Re-enabling a button refreshes it from the save.
    static void Reenable(ModeUnlockButton* b) {
        b->gameObject()->SetActive(false);
        b->gameObject()->SetActive(true);
    }
};

TEST_F(ModeUnlockTest, EachButtonAsksForItsPlacementAndRaisesItsOwnCounter) {
    struct Case {
        const char* name;
        std::function<ModeUnlockButton*()> make;
        AdPlacement placement;
        // Packs both counters into one number: 10 means one agent ad and no toilet ad, and 1 the
        // reverse. A button that raised the wrong counter, or both, would give a different number.
        int counters;  // agent * 10 + toilet
    };
    auto counters = [] {
        return PlayerData::UnlockAgentModeAdsCounter() * 10 + PlayerData::UnlockToiletModeAdsCounter();
    };
    const Case cases[] = {
        {"toilet switch", [] { return ToiletSwitch(); }, AdPlacement::UnlockToiletMode, 1},
        {"agents world", [] { return WithCounterObject<BlorpixWorldButton>(); }, AdPlacement::UnlockAgentMode,
         10},
        {"agents mode", [] { return WithPlayLabel<UnlockAgentsVsToiletsModeButton>(); },
         AdPlacement::UnlockAgentMode, 10},
        {"toilets mode", [] { return WithPlayLabel<UnlockToiletsVsAgentsModeButton>(); },
         AdPlacement::UnlockToiletMode, 1},
    };
    for (const Case& c : cases) {
        // The counters live in the save data and two cases share each of them, so without this
        // reset a later case would start at 1/3.
        PlayerData::SetUnlockAgentModeAdsCounter(0);
        PlayerData::SetUnlockToiletModeAdsCounter(0);
        ModeUnlockButton* button = c.make();
        EXPECT_EQ(Reads(button), "0/3") << c.name;
        Watch(button);
        EXPECT_EQ(AdsManager::Instance->requestedRewardedPlacement(), c.placement) << c.name;
        EXPECT_EQ(counters(), c.counters) << c.name;
        EXPECT_EQ(Reads(button), "1/3") << c.name;
        // Removes the button at once, so the next case starts without it.
        engine::DestroyImmediate(button->gameObject());
    }
}

TEST_F(ModeUnlockTest, ThirdAdOpensNothingTheNextTapOpensTheModeAndTheSharingButtonFollows) {
    auto* world = WithCounterObject<BlorpixWorldButton>();
    // This button uses the same agent counter as the one above but is not tapped. It shows what a
    // button displays when another one has raised its counter.
    auto* agents = WithPlayLabel<UnlockAgentsVsToiletsModeButton>();
    // Three finished ads fill the counter, and the fourth tap is the one that opens the mode.
    // Opening on the third ad would move the player off the menu as the ad closes.
    for (int i = 0; i < 3; ++i)
        Watch(world);
    EXPECT_EQ(Reads(world), "3/3");
    EXPECT_FALSE(world->counterObj->activeSelf());
    EXPECT_EQ(GameModeManager::Instance->GetGameMode(), GameMode::HUMAN) << "the last ad opens nothing";
    EXPECT_TRUE(Shown<MenuPanel>());

    // Taken as a baseline, since the three ads above are already in the count.
    const int requests = Calls("ShowRewarded");
    Tap(world);
    EXPECT_EQ(Calls("ShowRewarded"), requests) << "an open mode asks for no more ads";
    EXPECT_EQ(GameModeManager::Instance->GetGameMode(), GameMode::AGENTS);
    EXPECT_TRUE(Shown<LevelsPanel>());
    // Opening the mode neither spends nor raises the counter, so it stays open for later taps.
    EXPECT_EQ(PlayerData::UnlockAgentModeAdsCounter(), 3);

    EXPECT_FALSE(agents->playTxt->gameObject()->activeSelf()) << "until it is enabled again";
    // The saved counter reached 3 long before this, but the display is rebuilt when the button is
    // enabled. Then the play label replaces both the ad icon and the counter.
    Reenable(agents);
    EXPECT_EQ(Reads(agents), "3/3");
    EXPECT_TRUE(agents->playTxt->gameObject()->activeSelf());
    EXPECT_FALSE(agents->watchAdsIconObj->activeSelf());
    EXPECT_FALSE(agents->adsCounterTxt->gameObject()->activeSelf());
}

TEST_F(ModeUnlockTest, OpenToiletSwitchChangesSidesInPlaceWhileTheModeButtonGoesToTheLevels) {
    // The counter is filled before the button is made, so it comes up open and its first tap acts
    // without an ad.
    PlayerData::SetUnlockToiletModeAdsCounter(3);
    SetToiletModeButton* toggle = ToiletSwitch();
    Tap(toggle);
    EXPECT_TRUE(toggle->toiletFrame->enabled());
    EXPECT_TRUE(toggle->toiletPlayBtn->activeSelf());
    EXPECT_FALSE(toggle->agentFrame->enabled());
    EXPECT_FALSE(toggle->agentPlayBtn->activeSelf());
    EXPECT_EQ(GameModeManager::Instance->GetGameMode(), GameMode::TOILETS);
    EXPECT_TRUE(Shown<MenuPanel>()) << "no other panel";

    // Back to HUMAN, so that the TOILETS mode checked next can come only from the second button
    // and not from the switch. Both buttons read the toilet counter, but this one leaves the menu
    // for the levels.
    GameModeManager::Instance->SetGameMode(GameMode::HUMAN);
    Tap(WithPlayLabel<UnlockToiletsVsAgentsModeButton>());
    EXPECT_EQ(GameModeManager::Instance->GetGameMode(), GameMode::TOILETS);
    EXPECT_TRUE(Shown<LevelsPanel>());
    EXPECT_FALSE(Shown<MenuPanel>());
}

TEST_F(ModeUnlockTest, NoAdOrNoAdsServiceLeavesTheCounter) {
    auto* world = WithCounterObject<BlorpixWorldButton>();
    // With no ad ready the tap must not count as a watched one, so the saved counter stays at 0.
    ads->SetRewardedReady(false);
    Tap(world);
    Deliver();
    EXPECT_EQ(PlayerData::UnlockAgentModeAdsCounter(), 0);

    // Destroyed immediately, so the manager is already gone when the next line taps. The button
    // has to report that in the log and leave its label at 0/3.
    engine::DestroyImmediate(AdsManager::Instance->gameObject());
    engine::LogCapture logs;
    Tap(world);
    EXPECT_TRUE(logs.Has(LogLevel::Error, "There is no Ads Manager"));
    EXPECT_EQ(Reads(world), "0/3");
}

}  // namespace
