// The spawn menu over the wand's catalog: the opening selection, category and type clicks, locked items
// and their unlock ad, confirming through the game panel's button, the button's one-time highlight and
// the unlocked-item notice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PanelsFixture.h"
#include "engine/content/ContentDatabase.h"
#include "engine/log/LogCapture.h"
#include "game/core/save/PlayerData.h"
#include "game/core/scenes/GameFlowManager.h"
#include "game/player/wand/MagicWandController.h"
#include "game/screens/SandboxGamePanel.h"
#include "game/screens/SpawnItemUnlockedNotification.h"
#include "game/screens/SpawnMenuButtonHighlighter.h"
#include "game/screens/SpawnMenuManagerUI.h"
#include "tests/support/ContentHelpers.h"

namespace {

using engine::Engine;
using panelstest::PanelsFixture;

// Catalog: Tools = [Hand: ball, lamp]; Vehicles = [Cars: tank (locked), jeep], [Lights: lamp].
// The lamp sits in both categories; the ball and lamp are always unlocked, the jeep in this scene only.
class SpawnMenuTest : public PanelsFixture {
  protected:
    // Assets are added from the leaves up (items, categories, set, wand data) and looked up only
    // once all are in place, so the paths they name can resolve. The wand comes next, then the
    // panel holding the menu, and the manager last, over the finished hierarchy.
    void SetUp() override {
        PanelsFixture::SetUp();
        for (const char* id : {"ball", "lamp", "tank", "jeep"})
            testsupport::AddContent(
                std::string("data/") + id + ".asset.json",
                std::string(R"({"type": "SpawnMeInfo", "_id": ")") + id + R"(", "_name": ")" + id + R"("})");
        testsupport::AddContent("data/Tools.asset.json", R"({"type": "SpawnMeCategoryInfo", "_types": [
            {"_nameLocKey": "Hand", "_items": [{"asset": "data/ball.asset.json"}, {"asset": "data/lamp.asset.json"}]}]})");
        testsupport::AddContent("data/Vehicles.asset.json", R"({"type": "SpawnMeCategoryInfo", "_types": [
            {"_nameLocKey": "Cars", "_items": [{"asset": "data/tank.asset.json"}, {"asset": "data/jeep.asset.json"}]},
            {"_nameLocKey": "Lights", "_items": [{"asset": "data/lamp.asset.json"}]}]})");
        testsupport::AddContent("data/Set.asset.json", R"({"type": "SpawnSetInfo",
            "_categories": [{"asset": "data/Tools.asset.json"}, {"asset": "data/Vehicles.asset.json"}],
            "_defaultSpawnMe": {"asset": "data/lamp.asset.json"}})");
        testsupport::AddContent("data/Wand.asset.json", R"({"type": "MagicWandDataRepo",
            "_spawnSet": {"asset": "data/Set.asset.json"}, "_alwaysUnlockedSpawnMe": [{"asset": "data/ball.asset.json"}, {"asset": "data/lamp.asset.json"}]})");
        // Looked up through the content database by the same paths the catalog uses, so tests can
        // compare items by pointer.
        ball = Item("ball");
        lamp = Item("lamp");
        tank = Item("tank");
        jeep = Item("jeep");
        tools = Asset<SpawnMeCategoryInfo>("data/Tools.asset.json");
        vehicles = Asset<SpawnMeCategoryInfo>("data/Vehicles.asset.json");

        engine::GameObject* wandObject = Object("Wand");
        // Kept inactive while its data is filled in, so that whatever runs on activation already
        // finds the catalog and the extra unlocked jeep.
        wandObject->SetActive(false);
        wand = wandObject->AddComponent<MagicWandController>();
        wand->magicWandDataRepo = engine::Ref(Asset<MagicWandDataRepo>("data/Wand.asset.json"));
        wand->countAsUnlockedSpawnMe.emplace_back(jeep);
        wandObject->SetActive(true);
        wand->SpawnMeSwitchEvent.Subscribe([this](SpawnMeInfo* item) { wandSwitches.push_back(item); });

        // The sandbox panel with its gameplay block, the menu button, the notice and the menu itself.
        engine::GameObject* ui = Object("UI");
        engine::GameObject* panelObject = Object("SandboxPanel", ui);
        panel = panelObject->AddComponent<SandboxGamePanel>();
        panel->_gameplayInterfaceBlock = engine::Ref(Block("Gameplay", panelObject));
        panel->_spawnMenuButton = engine::Ref(Button("SpawnMenuButton", panelObject));
        engine::GameObject* noticeObject = Object("Notice", panelObject);
        noticeObject->SetActive(false);
        notice = noticeObject->AddComponent<SpawnItemUnlockedNotification>();
        notice->_itemIconImage = engine::Ref(noticeObject->AddComponent<engine::UIImage>());
        notice->_itemNameTextField = engine::Ref(Label("Name", noticeObject));
        panel->_spawnItemUnlockedBlock = engine::Ref(notice);

        engine::GameObject* menuObject = Object("SpawnMenu", panelObject);
        menuObject->SetActive(false);
        menu = menuObject->AddComponent<SpawnMenuManagerUI>();
        // Two entries per list are just enough: there are two categories, at most two types in a
        // category and at most two items in a type.
        for (int i = 0; i < 2; ++i)
            menu->_categoryEntries.emplace_back(Entry(menuObject));
        for (int i = 0; i < 2; ++i)
            menu->_typeEntries.emplace_back(Entry(menuObject));
        for (int i = 0; i < 2; ++i)
            menu->_itemEntries.emplace_back(Entry(menuObject));
        menu->_okButton = engine::Ref(Button("Ok", menuObject));
        menu->OnSelectedSpawnMeChanged.Subscribe(
            [this](SpawnMeInfo* item) { menuSelections.push_back(item); });
        panel->_spawnMenu = engine::Ref<SimpleBlockUI>(menu);
        Manager(ui);
        Engine::Step();  // first frames: the buttons are wired
    }

    static SimpleListButtonUI* Entry(engine::GameObject* parent) {
        engine::GameObject* o = Object("Entry", parent);
        auto* entry = o->AddComponent<SimpleListButtonUI>();
        entry->_btn = engine::Ref(o->AddComponent<engine::Button>());
        entry->_icon = engine::Ref(o->AddComponent<engine::UIImage>());
        entry->_text = engine::Ref(Label("Text", o));
        entry->_selector = engine::Ref(Object("Selected", o));
        entry->_locker = engine::Ref(Object("Locked", o));
        entry->_reward = engine::Ref(Object("Rewarded", o));
        for (const auto& mark : {entry->_selector, entry->_locker, entry->_reward})
            mark->SetActive(false);
        entry->_buttonIgnoresLock = true;  // a locked entry stays tappable: its tap asks for the ad
        return entry;
    }
    template <class T>
    static T* Asset(const std::string& path) {
        std::string error;
        T* asset = dynamic_cast<T*>(engine::ContentDatabase::FindAsset(path, error));
        // A missing asset and one of another type both end as null here; the expectation reports
        // the path, and the caller goes on with the null pointer.
        EXPECT_TRUE(asset) << path << ": " << error;
        return asset;
    }
    static SpawnMeInfo* Item(const char* id) {
        return Asset<SpawnMeInfo>(std::string("data/") + id + ".asset.json");
    }

    // What a list shows: one word per shown entry, its item's id or its text, with marks appended:
    // "*" selected, "!" locked, "$" rewarded.
    static std::vector<std::string> Shown(const std::vector<engine::Ref<SimpleListButtonUI>>& entries) {
        std::vector<std::string> out;
        for (const auto& ref : entries) {
            SimpleListButtonUI* e = ref.get();
            // Hidden entries are left out, so positions in the result match entry indexes only
            // while the shown entries come first.
            if (!e->gameObject()->activeSelf()) continue;
            // A type entry does not refer to a SpawnMeInfo, so the cast gives null and its text is
            // used instead.
            auto* item = dynamic_cast<SpawnMeInfo*>(e->InfoObject());
            std::string word = item ? item->Id() : e->_text->text();
            // The marks are added in a fixed order, so a locked item offered for an ad reads as
            // tank!$ and can be compared as plain text.
            if (e->_selector->activeSelf()) word += "*";
            if (e->_locker->activeSelf()) word += "!";
            if (e->_reward->activeSelf()) word += "$";
            out.push_back(word);
        }
        return out;
    }
    std::vector<std::string> Types() const { return Shown(menu->_typeEntries); }
    std::vector<std::string> Items() const { return Shown(menu->_itemEntries); }
    // The index counts hidden entries too, and one past the end throws. No frame runs afterwards,
    // unlike in PressMenuButton, so checks that follow see the effect of the press itself.
    void Click(const std::vector<engine::Ref<SimpleListButtonUI>>& entries, size_t index) {
        entries.at(index)->_btn->Press();
    }
    // A tap, then a frame, as a player's next tap comes in a later frame (new entries listen from then).
    void PressMenuButton() {
        panel->_spawnMenuButton->Press();
        Engine::Step();
    }

    SpawnMeInfo *ball = nullptr, *lamp = nullptr, *tank = nullptr, *jeep = nullptr;
    SpawnMeCategoryInfo *tools = nullptr, *vehicles = nullptr;
    MagicWandController* wand = nullptr;
    SandboxGamePanel* panel = nullptr;
    SpawnMenuManagerUI* menu = nullptr;
    SpawnItemUnlockedNotification* notice = nullptr;
    // What the wand was handed on confirming, recorded from after its activation; menuSelections
    // below records the changes inside the menu, confirmed or not.
    std::vector<SpawnMeInfo*> wandSwitches;
    std::vector<SpawnMeInfo*> menuSelections;
};

// The lamp is the set's default, so the wand starts with it. It is listed under Hand in Tools and
// under Lights in Vehicles; the later match wins, so the menu opens on category 1 and type 1, with
// a single selection event.
TEST_F(SpawnMenuTest, OpeningOnAnItemOfTwoCategoriesShowsTheLaterOne) {
    PressMenuButton();
    EXPECT_TRUE(menu->gameObject()->activeSelf());
    EXPECT_FALSE(panel->_gameplayInterfaceBlock->IsShown()) << "the gameplay block makes room for the menu";
    EXPECT_EQ(SpawnMenuManagerUI::Instance.get(), menu);
    EXPECT_EQ(menu->SelectedCategory(), vehicles);
    EXPECT_EQ(menuSelections, std::vector<SpawnMeInfo*>{lamp});
    EXPECT_EQ(menu->_categoryEntries[0]->_selector->activeSelf(), false);
    EXPECT_EQ(menu->_categoryEntries[1]->_selector->activeSelf(), true);
    EXPECT_EQ(Types(), (std::vector<std::string>{"Cars", "Lights*"}));
    EXPECT_EQ(Items(), (std::vector<std::string>{"lamp*"}));
}

// A click on a category opens its first type, and opening a type tries to select its first item.
// Vehicles leads to Cars and the locked tank, so the lists change but the ball stays selected and
// no item carries a star; the unlocked jeep is not tried instead. The selections therefore read
// lamp from the opening, ball from Tools and lamp from Lights, with nothing for the locked step.
TEST_F(SpawnMenuTest, ACategoryOrTypeWhoseFirstItemIsLockedKeepsTheSelection) {
    PressMenuButton();
    Click(menu->_categoryEntries, 0);
    EXPECT_EQ(menu->SelectedSpawnMe(), ball) << "the ball is always unlocked";
    EXPECT_EQ(Types(), (std::vector<std::string>{"Hand*"}));
    EXPECT_EQ(Items(), (std::vector<std::string>{"ball*", "lamp"}));

    Click(menu->_categoryEntries, 1);
    EXPECT_EQ(menu->SelectedSpawnMe(), ball) << "the tank is locked";
    EXPECT_EQ(Types(), (std::vector<std::string>{"Cars*", "Lights"}));
    EXPECT_EQ(Items(), (std::vector<std::string>{"tank!$", "jeep"}));

    Click(menu->_typeEntries, 1);
    EXPECT_EQ(menu->SelectedSpawnMe(), lamp);
    EXPECT_EQ(Items(), (std::vector<std::string>{"lamp*"}));
    EXPECT_EQ(menuSelections, (std::vector<SpawnMeInfo*>{lamp, ball, lamp}));
    EXPECT_EQ(wandSwitches, std::vector<SpawnMeInfo*>{}) << "the wand hears nothing before the confirm";
}

// Buying goes through a waiting item: a tap on the locked tank stores it as RewardSpawnMe, and
// only a completed ad buys it, selects it, shows the notice and clears the waiting item. Selecting
// is not yet handing over, as the wand gets the tank only when the menu is confirmed.
TEST_F(SpawnMenuTest, AnUnlockAdBuysSelectsAndAnnouncesTheItemAndTheWandGetsItOnConfirm) {
    PressMenuButton();
    // The menu opened on Lights; this click moves it to Cars, where entry 0 is the tank, while the
    // lamp remains selected.
    Click(menu->_categoryEntries, 1);

    Click(menu->_itemEntries, 0);  // no ad ready: nothing changes, the tank waits
    EXPECT_EQ(menu->RewardSpawnMe(), tank);
    EXPECT_EQ(menu->SelectedSpawnMe(), lamp);
    EXPECT_FALSE(PlayerData::IsItemBought("tank"));

    sdk->SetRewardedReady(true);
    Click(menu->_itemEntries, 0);
    EXPECT_EQ(ads->requestedRewardedPlacement(), AdPlacement::UnlockSpawnItem);
    SkipAd();
    EXPECT_FALSE(PlayerData::IsItemBought("tank")) << "an ad left early unlocks nothing";
    Click(menu->_itemEntries, 0);
    CompleteAd();
    EXPECT_TRUE(PlayerData::IsItemBought("tank"));
    EXPECT_EQ(menu->SelectedSpawnMe(), tank);
    EXPECT_EQ(menu->RewardSpawnMe(), nullptr);
    EXPECT_EQ(Items(), (std::vector<std::string>{"tank*", "jeep"})) << "shown unlocked";
    EXPECT_TRUE(notice->gameObject()->activeSelf());
    EXPECT_EQ(notice->_itemNameTextField->text(), tank->Name());
    EXPECT_EQ(wandSwitches, std::vector<SpawnMeInfo*>{});

    // RewardSpawnMe is null by now, so the call has nothing to unlock and the selection has to
    // stay.
    menu->OnAdShown();  // a completion with nothing waiting
    EXPECT_EQ(menu->SelectedSpawnMe(), tank);

    PressMenuButton();  // applies and closes
    EXPECT_FALSE(menu->gameObject()->activeSelf());
    EXPECT_TRUE(panel->_gameplayInterfaceBlock->IsShown()) << "brought back by the menu's close callback";
    EXPECT_EQ(wandSwitches, std::vector<SpawnMeInfo*>{tank});
    EXPECT_EQ(wand->SelectedSpawnMe(), tank);
}

// Round 1 opens on the default lamp and confirms the ball, so rounds 2 and 3 open on the ball.
// Rounds 1 and 3 confirm with the Ok button, round 2 with the menu button. Rounds 2 and 3 confirm
// the item the wand already holds and still count as a hand-over, which is why the number of
// switches equals the round.
TEST_F(SpawnMenuTest, EveryOpeningStartsFromTheWandAndEveryConfirmAppliesOnce) {
    for (int round = 1; round <= 3; ++round) {
        PressMenuButton();
        EXPECT_EQ(menu->SelectedSpawnMe(), round == 1 ? lamp : ball) << round;
        Click(menu->_categoryEntries, 0);
        if (round % 2) {
            menu->_okButton->Press();
        } else {
            PressMenuButton();
        }
        EXPECT_FALSE(menu->gameObject()->activeSelf()) << round;
        EXPECT_TRUE(panel->_gameplayInterfaceBlock->IsShown()) << round;
        EXPECT_EQ(wandSwitches.size(), size_t(round)) << "one confirm, one hand-over";
    }
    PressMenuButton();
    Click(menu->_categoryEntries, 1);
    Click(menu->_typeEntries, 1);
    // Hiding is not confirming: the wand keeps the ball, and the next opening starts from the
    // wand, not from the menu's last selection.
    menu->Hide();  // closed without confirming
    EXPECT_EQ(wand->SelectedSpawnMe(), ball);
    PressMenuButton();
    EXPECT_EQ(menu->SelectedSpawnMe(), ball) << "the unconfirmed lamp was dropped";
}

TEST_F(SpawnMenuTest, CatalogLargerThanItsEntriesShowsWhatFits) {
    // Leaves one entry for the two types of Vehicles. The menu opens on Lights, type 1, which now
    // has no entry, so only Cars is shown, without a star, and the error names the missing index.
    menu->_typeEntries.resize(1);
    engine::LogCapture logs;
    PressMenuButton();
    EXPECT_EQ(Types(), (std::vector<std::string>{"Cars"}));
    EXPECT_TRUE(logs.Has(engine::LogLevel::Error, "_typeEntries has no entry 1"));
    EXPECT_EQ(Items(), (std::vector<std::string>{"lamp*"})) << "the rest of the menu still works";
}

TEST_F(SpawnMenuTest, HighlightLastsUntilTheFirstMenuButtonTapWhichIsSaved) {
    auto* highlighter = Object("Highlighter")->AddComponent<SpawnMenuButtonHighlighter>();
    highlighter->_spawnMenuButton = panel->_spawnMenuButton;
    engine::GameObject* glow = Object("Glow");
    glow->SetActive(false);
    highlighter->_highlightImages.emplace_back(glow);

    highlighter->Activate();
    highlighter->Activate();  // a second level start before any tap
    EXPECT_TRUE(glow->activeSelf());
    EXPECT_FALSE(PlayerData::IsSpawnMenuTutorialDone());
    // Taken after both activations. The tap must remove exactly one listener; had the second
    // activation added another that was removed with the first, the count would fall by two.
    const size_t listeners = panel->_spawnMenuButton->onClick.listenerCount();
    PressMenuButton();
    EXPECT_FALSE(glow->activeSelf());
    EXPECT_TRUE(PlayerData::IsSpawnMenuTutorialDone());
    EXPECT_EQ(panel->_spawnMenuButton->onClick.listenerCount(), listeners - 1) << "it stops listening";
}

// At 60 frames a second, the check after 30 + 45 = 75 frames is past the first show's one second
// but only 45 frames into the second, so the notice is still up; 20 more make 65 and it hides. The
// game is paused throughout, so a timer on scaled time would not end at all.
TEST_F(SpawnMenuTest, UnlockedNoticeShowsForItsTimeOnRealTimeAndRestartsOnASecondUnlock) {
    notice->_showTimeSec = 1;
    GameFlowManager::PauseGame(true);
    notice->Show(tank);
    EXPECT_EQ(notice->_itemIconImage->sprite.get(), tank->Icon());
    Engine::Steps(30);
    notice->Show(jeep);
    EXPECT_EQ(notice->_itemNameTextField->text(), jeep->Name());
    Engine::Steps(45);
    EXPECT_TRUE(notice->gameObject()->activeSelf()) << "restarted by the second show";
    Engine::Steps(20);
    EXPECT_FALSE(notice->gameObject()->activeSelf());
    // The pause is global state, so it is undone before the next test.
    GameFlowManager::PauseGame(false);
}

}  // namespace
