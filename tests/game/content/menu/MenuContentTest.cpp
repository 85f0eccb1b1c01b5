// The menu as the game ships it: the real content boots into the menu panel, its entries are real
// buttons on screen that a pointer reaches, they lead to the level lists and back, and entries for
// levels still being made take no clicks. Every panel the game code asks for is in the services scene.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/content/ContentDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/PreferenceStore.h"
#include "engine/log/LogCapture.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/scenes/GameMode.h"
#include "game/core/scenes/GameModeManager.h"
#include "game/core/ui/LoadingPanel.h"
#include "game/core/ui/UIManager.h"
#include "game/screens/ChooseWorldPanel.h"
#include "game/screens/DeathPanel.h"
#include "game/screens/GamePanel.h"
#include "game/screens/LevelsPanel.h"
#include "game/screens/MenuPanel.h"
#include "game/screens/NextbotWorldPanel.h"
#include "game/screens/PausePanel.h"
#include "game/screens/RevivePanel.h"
#include "game/screens/SandboxGamePanel.h"
#include "game/screens/SandboxLevelsPanel.h"
#include "game/screens/SiegeGamePanel.h"
#include "game/screens/StoryGamePanel.h"
#include "game/screens/StoryLevelCompletePanel.h"
#include "game/screens/StoryRestartPanel.h"
#include "game/screens/UniversalRevivePanel.h"
#include "game/screens/WeaponOfferPanel.h"
#include "game/screens/WeaponRespawnPanel.h"

namespace {

using namespace engine;

class MenuContentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(setenv("ALSOFT_DRIVERS", "null", 0), 0);
        folder_ = std::filesystem::temp_directory_path() / ("menu-content-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        ASSERT_TRUE(PreferenceStore::Get().Open(folder_));
        ContentErrors errors;
        ContentDatabase::LoadDirectory(DefaultContentRoot(), errors);
        for (const auto& e : errors)
            ADD_FAILURE() << e.ToString();
        AudioSettings settings;
        settings.backend = AudioBackendKind::Null;
        AudioEngine::Init(settings);

        // The game's first scene brings up the services beside it, then shows the menu.
        SceneManager::LoadSceneAsync("Menu", LoadSceneMode::Single);
        for (int i = 0; i < 30 && !(UIManager::Instance && Shown<MenuPanel>()); ++i)
            Engine::Step();
        ASSERT_TRUE(UIManager::Instance) << "the services scene loads beside the menu";
        Engine::Step();  // the UI pass lays the shown panel out
    }
    void TearDown() override {
        AudioEngine::Shutdown();
        PreferenceStore::Get().Close();
        std::filesystem::remove_all(folder_);
    }

    template <class T>
    static bool Shown() {
        PanelUI* panel = UIManager::Instance->GetPanel<T>();
        return panel && panel->gameObject()->activeInHierarchy();
    }
    template <class T>
    static Button* ButtonOf(const char* path) {
        Transform* t = UIManager::Instance->GetPanel<T>()->transform()->Find(path);
        EXPECT_TRUE(t) << "no " << path << " under " << T::StaticClass().name();
        return t ? t->gameObject()->GetComponent<Button>() : nullptr;
    }

    // A pointer pressed and released over the middle of the button, as a player would; fails when the
    // button is off screen or something else lies over it.
    static void Tap(Button* button) {
        ASSERT_TRUE(button);
        auto* rect = dynamic_cast<RectTransform*>(button->transform());
        ASSERT_TRUE(rect) << button->DebugPath() << " is not laid out on the canvas";
        Rect r = rect->screenRect();
        Vector2 centre{r.x + r.width / 2, r.y + r.height / 2};
        ASSERT_GT(centre.x, 0);
        ASSERT_LT(centre.x, float(Screen::width()));
        ASSERT_GT(centre.y, 0);
        ASSERT_LT(centre.y, float(Screen::height()));
        std::vector<RaycastResult> hits = EventSystem::RaycastAll(centre);
        ASSERT_FALSE(hits.empty()) << "nothing under " << button->DebugPath();
        ASSERT_EQ(hits.front().gameObject, button->gameObject())
            << hits.front().gameObject->name() << " lies over " << button->DebugPath();
        EventSystem::Process(0, centre, true);
        Engine::Step();
        EventSystem::Process(0, centre, false);
        EventSystem::Release(0);
        Engine::Step();
    }

    std::string Errors() const {
        std::string out;
        for (const auto& line : logs_.lines())
            if (line.level == LogLevel::Error) out += line.text + "\n";
        return out;
    }

    LogCapture logs_;
    std::filesystem::path folder_;
};

TEST_F(MenuContentTest, BootShowsOnlyTheMenuWithItsEntriesReadable) {
    ASSERT_TRUE(Shown<MenuPanel>());
    for (PanelUI* panel : UIManager::Instance->activePanels())
        EXPECT_EQ(panel, UIManager::Instance->GetPanel<MenuPanel>())
            << panel->DebugPath() << " is also shown";
    EXPECT_FALSE(Shown<LoadingPanel>());

    // Every label of the menu reads as words: localized keys resolved, nothing left empty.
    int labels = 0;
    for (Text* text : UIManager::Instance->GetPanel<MenuPanel>()->GetComponentsInChildren<Text>()) {
        ++labels;
        EXPECT_FALSE(text->text().empty()) << text->DebugPath();
    }
    EXPECT_GE(labels, 8);
    EXPECT_EQ(Errors(), "");
}

TEST_F(MenuContentTest, EntriesLeadToTheLevelListsAndBack) {
    struct Road {
        const char* entry;
        bool (*target)();
        Button* (*backOf)(const char*);
    };
    const Road roads[] = {
        {"HumansVsNextbots", &Shown<LevelsPanel>, &ButtonOf<LevelsPanel>},
        {"AgentsVsToilets", &Shown<LevelsPanel>, &ButtonOf<LevelsPanel>},
        {"Sandbox", &Shown<SandboxLevelsPanel>, &ButtonOf<SandboxLevelsPanel>},
        {"Worlds", &Shown<ChooseWorldPanel>, &ButtonOf<ChooseWorldPanel>},
        {"NextbotsVsHumans", &Shown<NextbotWorldPanel>, &ButtonOf<NextbotWorldPanel>},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.entry);
        ASSERT_NO_FATAL_FAILURE(Tap(ButtonOf<MenuPanel>(road.entry)));
        EXPECT_TRUE(road.target());
        EXPECT_FALSE(Shown<MenuPanel>());
        ASSERT_NO_FATAL_FAILURE(Tap(road.backOf("Back")));
        EXPECT_TRUE(Shown<MenuPanel>());
        EXPECT_FALSE(road.target());
    }
    EXPECT_EQ(Errors(), "");
}

TEST_F(MenuContentTest, ModeEntriesChooseTheModeAndUnfinishedEntriesTakeNoClicks) {
    ASSERT_NO_FATAL_FAILURE(Tap(ButtonOf<MenuPanel>("ToiletsVsAgents")));
    ASSERT_TRUE(Shown<LevelsPanel>());
    EXPECT_EQ(GameModeManager::Instance->GetGameMode(), GameMode::TOILETS);

    // Levels and modes still being made are listed but switched off: a tap changes nothing.
    for (const char* level : {"Streets", "Warehouse"}) {
        Button* entry = ButtonOf<LevelsPanel>(level);
        ASSERT_TRUE(entry);
        EXPECT_FALSE(entry->IsInteractable()) << level;
        entry->Press();
        EXPECT_TRUE(Shown<LevelsPanel>()) << level;
    }
    Button* arena = ButtonOf<LevelsPanel>("Arena");
    ASSERT_TRUE(arena);
    EXPECT_TRUE(arena->IsInteractable()) << "the arena is in the content and can be played";
    EXPECT_TRUE(SceneManager::Exists("VersusArena"));

    ASSERT_NO_FATAL_FAILURE(Tap(ButtonOf<LevelsPanel>("Back")));
    for (const char* mode : {"Siege", "Story"}) {
        Button* entry = ButtonOf<MenuPanel>(mode);
        ASSERT_TRUE(entry);
        entry->Press();
        EXPECT_TRUE(Shown<MenuPanel>()) << mode;
    }
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
    EXPECT_EQ(Errors(), "");
}

TEST_F(MenuContentTest, EveryScreenOfTheGameIsInTheServicesScene) {
    // The in-game code shows these by class; a missing one would throw at the moment it is needed.
    // The modal offers and the pause open over the heads-up panel, the others replace it.
    struct Expected {
        PanelUI* panel;
        bool subPanel;
    };
    UIManager& ui = *UIManager::Instance;
    const Expected panels[] = {
        {ui.GetPanel<GamePanel>(), false},
        {ui.GetPanel<SandboxGamePanel>(), false},
        {ui.GetPanel<SiegeGamePanel>(), false},
        {ui.GetPanel<StoryGamePanel>(), false},
        {ui.GetPanel<DeathPanel>(), false},
        {ui.GetPanel<StoryRestartPanel>(), false},
        {ui.GetPanel<StoryLevelCompletePanel>(), false},
        {ui.GetPanel<LoadingPanel>(), false},
        {ui.GetPanel<PausePanel>(), true},
        {ui.GetPanel<RevivePanel>(), true},
        {ui.GetPanel<UniversalRevivePanel>(), true},
        {ui.GetPanel<WeaponRespawnPanel>(), true},
        {ui.GetPanel<WeaponOfferPanel>(), true},
    };
    for (const Expected& e : panels) {
        ASSERT_TRUE(e.panel);
        EXPECT_EQ(e.panel->IsSubPanel(), e.subPanel) << e.panel->DebugPath();
        EXPECT_FALSE(e.panel->gameObject()->activeSelf()) << e.panel->DebugPath() << " starts shown";
    }
    EXPECT_TRUE(ui.MainCanvas());
    EXPECT_TRUE(ui.MarkersController());
    EXPECT_EQ(Errors(), "");
}

}  // namespace
