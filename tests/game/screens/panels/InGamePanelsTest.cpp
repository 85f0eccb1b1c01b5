// The heads-up panels: the versus panel's layouts and nextbot sound button, the pause buttons of every
// in-game panel, the remove-all button's free first use and paid later ones, and the reward weapon
// button's request.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PanelsFixture.h"
#include "engine/core/Instantiate.h"
#include "engine/render/Sprite.h"
#include "game/core/save/PlayerData.h"
#include "game/core/scenes/GameModeManager.h"
#include "game/modes/sandbox/SpawnMeManager.h"
#include "game/player/wand/WandMe.h"
#include "game/screens/GamePanel.h"
#include "game/screens/PausePanel.h"
#include "game/screens/RemoveAllWandMeButton.h"
#include "game/screens/RewardWeaponButton.h"
#include "game/screens/SandboxGamePanel.h"
#include "game/screens/SiegeGamePanel.h"
#include "game/screens/SimpleThirdPersonPanel.h"
#include "game/screens/StoryGamePanel.h"

namespace {

using engine::Engine;
using panelstest::PanelsFixture;

// Runs one GamePanel with six stand-alone controls, a sound button with two icons and a mode
// manager. Tests change the mode or tap the button, then read the layout and the icon back from
// the scene objects.
class GamePanelTest : public PanelsFixture {
  protected:
    void SetUp() override {
        PanelsFixture::SetUp();
        engine::GameObject* ui = Object("UI");
        engine::GameObject* o = Object("GamePanel", ui);
        panel = o->AddComponent<GamePanel>();
        // The controls are six separate objects, so a layout that misses one of them shows up.
        // Shooter() reads the fields in this same order.
        for (auto* field : {&panel->crosshair, &panel->weaponInfo, &panel->reloadBtn, &panel->jumpBtn,
                            &panel->rpgAdBtn, &panel->grendaeLauncherBtn})
            *field = engine::Ref(Object("Control", o));
        panel->_nextbotSoundButton = engine::Ref(Button("Sound", o));
        // The sprites need no texture, as the tests compare their addresses and never draw them.
        onIcon = engine::Sprite::Create(nullptr);
        offIcon = engine::Sprite::Create(nullptr);
        panel->_soundOnIcon = engine::Ref(onIcon.get());
        panel->_soundOffIcon = engine::Ref(offIcon.get());
        // Records the icon at the moment the event is raised, which is the one way to tell whether
        // it flips before or after the event. The size of the list also gives the number of
        // toggles.
        panel->OnNextbotSoundToggle.Subscribe([this] { iconsWhenRaised.push_back(Icon()); });
        Manager(ui);
        modes = engine::GameObject::Create("Modes")->AddComponent<GameModeManager>();
        Engine::Step();
    }

    std::vector<bool> Shooter() const {
        std::vector<bool> out;
        for (auto* field : {&panel->crosshair, &panel->weaponInfo, &panel->reloadBtn, &panel->jumpBtn,
                            &panel->rpgAdBtn, &panel->grendaeLauncherBtn})
            out.push_back((*field)->activeSelf());
        return out;
    }
    bool SoundButtonShown() const { return panel->_nextbotSoundButton->gameObject()->activeSelf(); }
    engine::Sprite* Icon() const {
        return panel->_nextbotSoundButton->GetComponent<engine::UIImage>()->sprite.get();
    }

    GamePanel* panel = nullptr;
    GameModeManager* modes = nullptr;
    std::unique_ptr<engine::Sprite> onIcon;
    std::unique_ptr<engine::Sprite> offIcon;
    std::vector<engine::Sprite*> iconsWhenRaised;
};

TEST_F(GamePanelTest, EachModeGetsItsLayoutAndTheNextbotModeStartsTheSoundOnce) {
    // Six values, one for each control that Shooter() reports.
    const std::vector<bool> all(6, true), none(6, false);
    struct Case {
        ::GameMode mode;
        const char* name;
        std::vector<bool> shooter;
        bool sound;
        // Toggles raised by applying the mode; the tap at the end of a case comes after this check
        // and is cleared by the next one.
        size_t toggles;
    };
    const Case cases[] = {
        {::GameMode::NEXTBOT, "NEXTBOT", none, true, 1},       {::GameMode::HUMAN, "HUMAN", all, false, 0},
        {::GameMode::TOILETS, "TOILETS", none, false, 0},      {::GameMode::AGENTS, "AGENTS", all, false, 0},
        {::GameMode::NEXTBOT, "NEXTBOT again", none, true, 1},
    };
    for (const Case& c : cases) {
        iconsWhenRaised.clear();
        // Setting the mode and applying it are separate calls, and the layout is checked after the
        // second.
        modes->SetGameMode(c.mode);
        modes->HandleGameMode();
        EXPECT_EQ(Shooter(), c.shooter) << c.name;
        EXPECT_EQ(SoundButtonShown(), c.sound) << c.name;
        EXPECT_EQ(iconsWhenRaised.size(), c.toggles) << c.name;
        if (c.sound) {
            EXPECT_EQ(Icon(), onIcon.get()) << c.name << ": the sound starts switched on";
            EXPECT_TRUE(panel->IsNextbotSoundPlaying()) << c.name;
        }
        // A tap while playing to switch it off leaves the next nextbot choice starting it again.
        panel->_nextbotSoundButton->Press();
    }
}

TEST_F(GamePanelTest, EveryTapRaisesTheToggleBeforeTheIconFlips) {
    modes->SetNextbotGameMode();
    // Choosing the nextbot mode has already raised one toggle to start the sound, and this drops
    // it so that the taps alone are recorded.
    iconsWhenRaised.clear();
    for (int tap = 0; tap < 3; ++tap)
        panel->_nextbotSoundButton->Press();
    // The sound starts on, so the first tap is raised with the on icon showing and then flips it
    // to off. The second sees off and the third sees on again, which leaves the off icon after
    // three taps.
    EXPECT_EQ(iconsWhenRaised, (std::vector<engine::Sprite*>{onIcon.get(), offIcon.get(), onIcon.get()}));
    EXPECT_EQ(Icon(), offIcon.get());
    EXPECT_FALSE(panel->IsNextbotSoundPlaying());
}

TEST_F(PanelsFixture, EveryInGamePanelsPauseButtonOpensThePausePanelOverIt) {
    struct Case {
        const char* panel;
        // Adds the panel and returns the address of its pause button field, so one loop can wire
        // panel types that are handled here without a shared base.
        std::function<engine::Ref<engine::Button>*(engine::GameObject*)> make;
    };
    const Case cases[] = {
        {"GamePanel", [](engine::GameObject* o) { return &o->AddComponent<GamePanel>()->_pauseButton; }},
        {"SandboxGamePanel",
         [](engine::GameObject* o) { return &o->AddComponent<SandboxGamePanel>()->_pauseButton; }},
        {"SiegeGamePanel",
         [](engine::GameObject* o) { return &o->AddComponent<SiegeGamePanel>()->_pauseButton; }},
        {"SimpleThirdPersonPanel",
         [](engine::GameObject* o) { return &o->AddComponent<SimpleThirdPersonPanel>()->_pauseButton; }},
        {"StoryGamePanel",
         [](engine::GameObject* o) { return &o->AddComponent<StoryGamePanel>()->_pauseButton; }},
    };
    for (const Case& c : cases) {
        engine::GameObject* ui = Object("UI");
        engine::GameObject* pauseObject = Object("Pause", ui);
        // Inactive from the start, so that finding it active later proves the tap opened it.
        pauseObject->SetActive(false);
        pauseObject->AddComponent<PausePanel>();
        engine::GameObject* panelObject = Object(c.panel, ui);
        engine::Ref<engine::Button>* pauseButton = c.make(panelObject);
        *pauseButton = engine::Ref(Button("PauseButton", panelObject));
        Manager(ui);
        Engine::Step();
        (*pauseButton)->Press();
        EXPECT_TRUE(pauseObject->activeSelf()) << c.panel;
        EXPECT_TRUE(Paused()) << c.panel;
        // The pause has to end before the objects go, or the next case would start paused and its
        // check would prove nothing. Resume() is called directly because this pause panel has no
        // buttons.
        pauseObject->GetComponent<PausePanel>()->Resume();
        // Removes the whole UI at once, so the next case's manager does not find this one still
        // alive.
        engine::DestroyImmediate(ui);
    }
}

// Binds a remove-all button to a registry that already holds two objects, so the first count shown
// must come from Bind() and not from a later registration.
class AdButtonsTest : public PanelsFixture {
  protected:
    void SetUp() override {
        PanelsFixture::SetUp();
        registry = Object("Registry")->AddComponent<SpawnMeManager>();
        for (const char* name : {"Crate", "Barrel"})
            registry->RegisterWandMe(Object(name)->AddComponent<WandMe>());
        engine::GameObject* o = Object("RemoveAll");
        // The tests never set _btn. The component takes it from the Button on its own object,
        // which therefore has to be there before the first frame.
        o->AddComponent<engine::Button>();
        removeAll = o->AddComponent<RemoveAllWandMeButton>();
        removeAll->_wandMeCountTextField = engine::Ref(Label("Count", o));
        engine::GameObject* icon = Object("AdIcon", o);
        removeAll->_adIconObject = engine::Ref(icon->AddComponent<engine::RectTransform>());
        Engine::Step();  // the click is wired on the first frame
        removeAll->Bind(registry);
    }
    std::string CountShown() const { return removeAll->_wandMeCountTextField->text(); }
    bool AdIconShown() const { return removeAll->_adIconObject->gameObject()->activeSelf(); }
    void Tap() { removeAll->_btn->Press(); }
    void Spawn() { registry->RegisterWandMe(Object("Spawned")->AddComponent<WandMe>()); }

    SpawnMeManager* registry = nullptr;
    RemoveAllWandMeButton* removeAll = nullptr;
};

// The count label tells whether a removal happened: 2 falls to 0 on the free tap, then one spawned
// object stays through a tap without an ad and through a skipped ad, until a completed ad brings
// the count back to 0.
TEST_F(AdButtonsTest, TheFirstRemoveAllIsFreeAndEveryLaterOneWaitsForACompletedAd) {
    EXPECT_EQ(CountShown(), "2");
    EXPECT_FALSE(AdIconShown());

    Tap();
    EXPECT_EQ(CountShown(), "0");
    EXPECT_TRUE(PlayerData::IsRemoveAllWandMeButtonUsed());
    EXPECT_TRUE(AdIconShown());

    Spawn();
    EXPECT_EQ(CountShown(), "1") << "the count follows the registry";
    Tap();  // no ad ready: nothing happens
    EXPECT_EQ(CountShown(), "1");

    // Readiness is set once and also serves the second request, the one after the skipped ad.
    sdk->SetRewardedReady(true);
    Tap();
    EXPECT_EQ(ads->requestedRewardedPlacement(), AdPlacement::RemoveAllWandMeButton);
    EXPECT_EQ(CountShown(), "1") << "removal waits for the ad";
    SkipAd();
    EXPECT_EQ(CountShown(), "1");
    // The skipped ad used up its request, so a new tap is needed before an ad can pay for the
    // removal.
    Tap();
    CompleteAd();
    EXPECT_EQ(CountShown(), "0");
    EXPECT_TRUE(AdIconShown());
}

// Binding again has to do two things: show the new registry's count at once, here 0 in place of 2,
// and stop listening to the old one. Otherwise "Late" would overwrite the label.
TEST_F(AdButtonsTest, BindingANewLevelsRegistryLeavesTheOldOne) {
    auto* next = Object("NextRegistry")->AddComponent<SpawnMeManager>();
    removeAll->Bind(next);
    EXPECT_EQ(CountShown(), "0");
    registry->RegisterWandMe(Object("Late")->AddComponent<WandMe>());
    EXPECT_EQ(CountShown(), "0") << "the old registry no longer writes the label";
    next->RegisterWandMe(Object("New")->AddComponent<WandMe>());
    EXPECT_EQ(CountShown(), "1");
}

TEST_F(AdButtonsTest, TheRewardWeaponButtonAsksWithItsPlacementAndNothingHappensWithoutAnAd) {
    engine::GameObject* o = Object("Rpg");
    o->AddComponent<engine::Button>();
    auto* reward = o->AddComponent<RewardWeaponButton>();
    // Chosen before the first frame; the request made by the tap has to carry this value.
    reward->_adPlacement = AdPlacement::RocketLauncherButton;
    int notReady = 0;
    ads->AdNotReady.Subscribe([&] { ++notReady; });
    Engine::Step();
    reward->_btn->Press();
    EXPECT_EQ(ads->requestedRewardedPlacement(), AdPlacement::RocketLauncherButton);
    EXPECT_EQ(notReady, 1);
    // The placement is recorded even though no ad is ready, so the SDK's call log is what proves
    // that no ad was started.
    EXPECT_EQ(std::count(sdk->calls().begin(), sdk->calls().end(), "ShowRewarded"), 0);
}

}  // namespace
