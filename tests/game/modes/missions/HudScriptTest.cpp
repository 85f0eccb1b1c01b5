// The level script's reach into the heads-up display: wand spawns and selections that drive a step, the
// task line written into the tutorial panel, world markers, and the sandbox panel's control blocks.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticReset.h"
#include "engine/log/LogCapture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ui/SimpleBlockUI.h"
#include "game/core/ui/UIManager.h"
#include "game/modes/missions/HideMarkerAction.h"
#include "game/modes/missions/MarkerAction.h"
#include "game/modes/missions/SandboxHideAllAction.h"
#include "game/modes/missions/SandboxShowWeaponAction.h"
#include "game/modes/missions/SelectSpawnMeInShopTrigger.h"
#include "game/modes/missions/SelectSpawnMeTrigger.h"
#include "game/modes/missions/SpawnAgentsTriggerUI.h"
#include "game/modes/missions/SpawnTrigger.h"
#include "game/modes/missions/TaskStep.h"
#include "game/modes/tutorial/SandboxTutorialPanel.h"
#include "game/modes/tutorial/TutorialStepDataRenderer.h"
#include "game/player/wand/MagicWand.h"
#include "game/player/wand/MagicWandController.h"
#include "game/screens/SandboxGamePanel.h"
#include "game/screens/SpawnMenuManagerUI.h"
#include "game/screens/WorldMarkersController.h"
#include "tests/game/modes/missions/MissionsTestSupport.h"

using namespace engine;
using namespace MyMissions;
using missionstest::AddAsset;
using missionstest::MakeObject;

namespace {

// The services' HUD as the level sees it: the panel manager with the tutorial overlay (its task-line
// label and spawn hint) and the sandbox panel (its two control blocks), and the world markers with a
// pool of one marker. Two catalog items, a bot and a crate.
class HudScript : public ::testing::Test {
  protected:
    // Rebuilds the whole scene and reassigns each fixture pointer except spawnTrigger. One test
    // calls it again by hand after ResetEngineForTests, so it must not rely on anything kept from
    // an earlier run.
    void SetUp() override {
        bot = AddAsset<SpawnMeInfo>("data/Bot.asset.json", R"({"type": "SpawnMeInfo", "_id": "bot"})");
        crate = AddAsset<SpawnMeInfo>("data/Crate.asset.json", R"({"type": "SpawnMeInfo", "_id": "crate"})");

        GameObject* hud = MakeObject("Hud");
        GameObject* tutorialObject = Child(hud, "Tutorial");
        tutorial = tutorialObject->AddComponent<SandboxTutorialPanel>();
        GameObject* lines = Child(tutorialObject, "Lines");
        taskLines = lines->AddComponent<Text>();
        tutorial->tutorialStepDataRenderer = lines->AddComponent<TutorialStepDataRenderer>();
        // The renderer and the Text share the Lines object, and the renderer is handed that Text
        // explicitly. Tests can therefore read taskLines directly to see what the renderer wrote.
        tutorial->GetStepDataRenderer()->text = taskLines;
        tutorial->spawnAnimation = Child(tutorialObject, "SpawnHint");

        GameObject* sandboxObject = Child(hud, "Sandbox");
        sandbox = sandboxObject->AddComponent<SandboxGamePanel>();
        sandbox->_weaponControlsBlock = Child(sandboxObject, "Weapon")->AddComponent<SimpleBlockUI>();
        sandbox->_toolControlsBlock = Child(sandboxObject, "Tool")->AddComponent<SimpleBlockUI>();

        markers = MakeObject("Markers")->AddComponent<WorldMarkersController>();
        markers->_markersInfo.emplace_back();
        GameObject* markerObject = MakeObject("Marker");
        markerObject->AddComponent<RectTransform>();
        auto* marker = markerObject->AddComponent<WorldSpaceMarker>();
        marker->_view = Child(markerObject, "View");
        markers->_markers.emplace_back(marker);

        // The manager is added once both panels hang under the same Hud object. The markers
        // controller stands on an object of its own and is passed in by field.
        ui = hud->AddComponent<UIManager>();
        ui->_markersController = markers;
        wand = MakeObject("Wand")->AddComponent<MagicWand>();
    }

    static GameObject* Child(GameObject* parent, const std::string& name) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go;
    }

    // A step completed by a spawn trigger, with its task line; the line's prefix and postfix frame the count.
    TaskStep* SpawnStep(int expected) {
        // The trigger object starts inactive, so it waits until the step's Play, or a test's own
        // Enable(true), switches it on.
        GameObject* triggerObject = MakeObject("SpawnTrigger", false);
        spawnTrigger = triggerObject->AddComponent<SpawnTrigger>();
        spawnTrigger->wand = wand;
        spawnTrigger->expectedSpawnCount = expected;
        // The flag and the item work together: with bot set as the expected item, a crate spawn
        // leaves the count unchanged.
        spawnTrigger->expectsSpecificSpawnTarget = true;
        spawnTrigger->expectedSpawnMe = bot;
        auto* step = MakeObject("Step")->AddComponent<TaskStep>();
        step->_completeTrigger = spawnTrigger;
        // The line is wired while its object is inactive. SetActive(true) comes last, so its
        // enabling code runs with the step, the trigger and both texts already in place.
        GameObject* lineObject = MakeObject("TaskLine", false);
        auto* line = lineObject->AddComponent<SpawnAgentsTriggerUI>();
        line->step = step;
        line->trigger = spawnTrigger;
        line->taskTextPrefix = "Spawn ";
        line->taskTextPostfix = " bots";
        lineObject->SetActive(true);
        return step;
    }

    // Raises the wand's event directly, so a test can announce a spawn without putting anything
    // into the world.
    void Spawn(SpawnMeInfo* item) { wand->SpawnMeSpawnedEvent.Invoke(item); }
    // Looks the object up by name at each call, so a test must create "Target" before using it.
    Transform* Target() const { return GameObject::Find("Target")->transform(); }

    // These pointers do not own their objects. After ResetEngineForTests they must not be used
    // until SetUp has filled them again.
    SpawnMeInfo* bot = nullptr;
    SpawnMeInfo* crate = nullptr;
    UIManager* ui = nullptr;
    SandboxTutorialPanel* tutorial = nullptr;
    Text* taskLines = nullptr;
    SandboxGamePanel* sandbox = nullptr;
    WorldMarkersController* markers = nullptr;
    MagicWand* wand = nullptr;
    // Set by SpawnStep, not by SetUp, and replaced by each further SpawnStep call.
    SpawnTrigger* spawnTrigger = nullptr;
};

TEST_F(HudScript, ASpawnStepCountsOnlyItsItemOnTheTaskLineAndCompletesOnTheLastSpawn) {
    TaskStep* step = SpawnStep(2);
    int completed = 0;
    step->OnComplete.AddListener([&] { ++completed; });
    // A frame passes with the line object active but the step not yet played, which shows that
    // being active is not enough to write the line.
    Engine::Step();
    EXPECT_EQ(taskLines->text(), "") << "no line before the step plays";

    step->Play();
    EXPECT_EQ(taskLines->text(), "Spawn 0/2 bots\n");
    // The hint is switched on by hand, so the checks below can tell which spawn switches it off:
    // the crate leaves it on and the first bot ends it.
    tutorial->spawnAnimation->SetActive(true);
    Spawn(crate);
    EXPECT_EQ(taskLines->text(), "Spawn 0/2 bots\n") << "another item does not count";
    EXPECT_TRUE(tutorial->spawnAnimation->activeSelf());
    Spawn(bot);
    EXPECT_EQ(taskLines->text(), "Spawn 1/2 bots\n");
    EXPECT_FALSE(tutorial->spawnAnimation->activeSelf()) << "a counted spawn ends the spawn hint";
    EXPECT_EQ(completed, 0);
    // This second bot reaches the expected count of 2. The step completes within the call, so the
    // panel is already empty afterwards and "2/2" is not left standing.
    Spawn(bot);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(taskLines->text(), "") << "the completed step takes its line away";
    EXPECT_FALSE(spawnTrigger->gameObject()->activeSelf());
}

TEST_F(HudScript, SpawnCountsFireFromTheExpectedCountOnUnlessDisposable) {
    // With 3 expected, spawns one and two stay silent and the third fires. The fourth fires again
    // for the repeatable trigger, giving 2, while the disposable one stays at 1. Counting is
    // independent of firing, so both rounds end with 4 updates and 4 registered spawns.
    for (bool disposable : {false, true}) {
        SCOPED_TRACE(disposable ? "disposable" : "repeatable");
        SpawnStep(3);
        spawnTrigger->IsDisposable = disposable;
        int fired = 0;
        int updates = 0;
        spawnTrigger->ActivationEvent.Subscribe([&] { ++fired; });
        spawnTrigger->OnUpdated.Subscribe([&] { ++updates; });
        // The trigger is enabled directly and the step is never played, so no step completion
        // switches the trigger off after the third spawn. That leaves it listening for the fourth.
        spawnTrigger->Enable(true);
        Spawn(bot);
        Spawn(bot);
        EXPECT_EQ(fired, 0);
        Spawn(bot);
        EXPECT_EQ(fired, 1);
        Spawn(bot);
        EXPECT_EQ(fired, disposable ? 1 : 2);
        EXPECT_EQ(updates, 4);
        EXPECT_EQ(spawnTrigger->GetRegisteredSpawnCount(), 4);

        Destroy(spawnTrigger->gameObject());
        // A frame runs after Destroy so that the destruction has gone through before the wand
        // raises its event again.
        Engine::Step();
        Spawn(bot);
        EXPECT_EQ(updates, 4) << "a destroyed trigger no longer hears the wand";
        // The next round needs a fresh wand and catalog items, so the engine is emptied and the
        // fixture rebuilt. The callbacks hold references to this round's counters, and the trigger
        // that carries them is gone before the counters are.
        ResetEngineForTests();
        SetUp();
    }
}

TEST_F(HudScript, TheWandSelectionFiresForTheRequiredItem) {
    // firedAtInit is the number of firings expected straight after enabling, and it is the
    // baseline for the later checks. In the first row it is 1: selecting crate leaves it at 1 and
    // selecting bot brings it to 2.
    struct Case {
        const char* name;
        SpawnMeInfo* selectedBefore;
        bool updateOnStart;
        int firedAtInit;
    };
    auto* controller = MakeObject("WandController")->AddComponent<MagicWandController>();
    for (const Case& c : {Case{"already selected, checked at once", bot, true, 1},
                          Case{"already selected, not checked", bot, false, 0},
                          Case{"another item selected", crate, true, 0}}) {
        SCOPED_TRACE(c.name);
        // The selection is made before the trigger exists, so the trigger cannot hear it as a
        // change. Only the check requested by updateOnStart can make it count.
        controller->SetSpawnMe(c.selectedBefore);
        auto* trigger = MakeObject("Trigger", false)->AddComponent<SelectSpawnMeTrigger>();
        trigger->requiredSpawnMe = bot;
        trigger->updateOnStart = c.updateOnStart;
        int fired = 0;
        trigger->ActivationEvent.Subscribe([&] { ++fired; });
        trigger->Enable(true);
        EXPECT_EQ(fired, c.firedAtInit);
        // Going to crate first makes the following bot selection a real change, even in the rows
        // that began with bot selected.
        controller->SetSpawnMe(crate);
        EXPECT_EQ(fired, c.firedAtInit);
        controller->SetSpawnMe(bot);
        EXPECT_EQ(fired, c.firedAtInit + 1);
        // All rows share one controller and no frame runs between them, so the trigger has to go
        // at once. Otherwise the next row's first selection could still reach it and its callback,
        // which refers to this row's counter.
        DestroyImmediate(trigger->gameObject());
    }
}

TEST_F(HudScript, TheSpawnMenuSelectionIsWatchedOnceTheMenuExists) {
    auto* trigger = MakeObject("Trigger", false)->AddComponent<SelectSpawnMeInShopTrigger>();
    trigger->requiredSpawnMe = bot;
    int fired = 0;
    trigger->ActivationEvent.Subscribe([&] { ++fired; });
    trigger->Enable(true);
    // The trigger is enabled and lives through several frames with no menu in existence. It must
    // neither fail nor give up looking.
    Engine::Steps(3);

    GameObject* menuObject = MakeObject("SpawnMenu", false);
    auto* menu = menuObject->AddComponent<SpawnMenuManagerUI>();
    menuObject->SetActive(true);
    // These frames give the waiting trigger time to find the new menu and subscribe. The
    // selections below are raised on the menu's event directly, so one raised too early would be
    // missed.
    Engine::Steps(2);
    menu->OnSelectedSpawnMeChanged.Invoke(crate);
    EXPECT_EQ(fired, 0);
    menu->OnSelectedSpawnMeChanged.Invoke(bot);
    EXPECT_EQ(fired, 1);

    Destroy(trigger->gameObject());
    Engine::Step();
    menu->OnSelectedSpawnMeChanged.Invoke(bot);
    EXPECT_EQ(fired, 1) << "a destroyed trigger leaves the menu, which outlives the level";
}

TEST_F(HudScript, MarkerActionsShowAndHideTheTargetsMarker) {
    MakeObject("Target");
    auto* show = MakeObject("Show")->AddComponent<MarkerAction>();
    show->_markerTarget = Target();
    auto* hide = MakeObject("Hide")->AddComponent<HideMarkerAction>();
    hide->_markerTarget = Target();

    // Playing show puts a marker on the target and stopping it takes the marker away, which leaves
    // the target unmarked for the hide checks.
    show->Play();
    WorldSpaceMarker* marker = markers->FindMarker(Target());
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->MaxVisibleDistance(), std::numeric_limits<float>::infinity()) << "no distance limit";
    show->Stop();
    EXPECT_FALSE(markers->FindMarker(Target()));

    // The target has no marker at this point, so the one found after Stop can only have come from
    // Stop itself.
    hide->Play();
    hide->Stop();
    EXPECT_TRUE(markers->FindMarker(Target())) << "stopping the hide marks the target again";
    // This also leaves Target unmarked before the section below marks another object from the same
    // small pool.
    hide->Play();
    EXPECT_FALSE(markers->FindMarker(Target()));

    // IgnoreStop keeps a marker shown; a hide's stop ignores it.
    testsupport::AddContent("scenes/Level.scene.json", R"({"name": "Level", "objects": [
      {"id": "target", "name": "Kept"},
      {"name": "ShowKept", "components": [{"type": "MyMissions.MarkerAction", "IgnoreStop": true,
        "_markerTarget": {"ref": "target"}}]},
      {"name": "HideKept", "components": [{"type": "MyMissions.HideMarkerAction", "IgnoreStop": true,
        "_markerTarget": {"ref": "target"}}]}]})");
    // Loading from a scene sets IgnoreStop and the target reference by their field names. The
    // additive mode keeps the fixture's manager and markers alive beside the new objects.
    testsupport::LoadScene("Level", LoadSceneMode::Additive);
    Transform* kept = GameObject::Find("Kept")->transform();
    auto* showKept = GameObject::Find("ShowKept")->GetComponent<MarkerAction>();
    auto* hideKept = GameObject::Find("HideKept")->GetComponent<HideMarkerAction>();
    showKept->Play();
    showKept->Stop();
    EXPECT_TRUE(markers->FindMarker(kept));
    // Play takes the marker off Kept. If the hide honoured IgnoreStop, Kept would stay unmarked,
    // so finding a marker afterwards shows that Stop restored it despite the flag.
    hideKept->Play();
    hideKept->Stop();
    EXPECT_TRUE(markers->FindMarker(kept));
}

TEST_F(HudScript, SandboxActionsSwitchThePanelsControlBlocks) {
    // The tool block is shown first, so the weapon action has something to hide as well as
    // something to show.
    sandbox->_toolControlsBlock->Show();
    MakeObject("ShowWeapon")->AddComponent<SandboxShowWeaponAction>()->Play();
    EXPECT_TRUE(sandbox->_weaponControlsBlock->IsShown());
    EXPECT_FALSE(sandbox->_toolControlsBlock->IsShown());
    MakeObject("HideAll")->AddComponent<SandboxHideAllAction>()->Play();
    EXPECT_FALSE(sandbox->_weaponControlsBlock->IsShown());
    EXPECT_FALSE(sandbox->_toolControlsBlock->IsShown());
}

// Uses plain TEST instead of the fixture, so no UIManager is created. Both kinds of action must
// return normally without one.
TEST(HudScriptWithoutServices, ALevelOpenedOnItsOwnPlaysOnWithoutItsHud) {
    LogCapture logs;
    MakeObject("Target");
    auto* show = MakeObject("Show")->AddComponent<MarkerAction>();
    show->_markerTarget = GameObject::Find("Target")->transform();
    show->Play();
    show->Stop();
    MakeObject("HideAll")->AddComponent<SandboxHideAllAction>()->Play();
    // The log is read once after all the calls, so this proves that the absence was reported but
    // not which action reported it.
    EXPECT_TRUE(logs.Has(LogLevel::Error, "there is no UIManager"));
}

}  // namespace
