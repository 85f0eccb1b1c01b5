// The spawn registry and the spawn indicator on their first frame: the registry follows the player's wand
// and hands itself to the remove-all button of the mode's panel; the indicator follows the wand controller.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/content/ContentDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/StaticReset.h"
#include "engine/io/PreferenceStore.h"
#include "engine/log/LogCapture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/ui/UIManager.h"
#include "game/modes/sandbox/SpawnIndicator.h"
#include "game/modes/sandbox/SpawnMeManager.h"
#include "game/player/controllers/PlayerController.h"
#include "game/player/wand/MagicWandController.h"
#include "game/screens/RemoveAllWandMeButton.h"
#include "game/screens/SandboxGamePanel.h"
#include "game/screens/SiegeGamePanel.h"
#include "tests/support/ContentHelpers.h"

using namespace engine;

namespace {

// Parents the new object before the caller adds components, so they are added to an object already
// in its place under the panel.
GameObject* Child(GameObject* parent, const std::string& name) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    return go;
}

// The services' two wand panels, each with its remove-all button, and the player's controller holding the
// wand. The controller's object stays inactive: only its wand and its mode are read.
class SpawnRegistryWiring : public ::testing::Test {
  protected:
    // Both panels and their buttons exist before the UIManager is added. The test body also calls
    // this again to rebuild everything after an engine reset, so each pointer the tests use must
    // be assigned here or in MakeManager.
    void SetUp() override {
        PreferenceStore::Get().Close();  // in memory: the button reads whether its free use is spent
        GameObject* hud = GameObject::Create("Hud");
        sandboxButton = MakeButton(Child(hud, "Sandbox")->AddComponent<SandboxGamePanel>());
        siegeButton = MakeButton(Child(hud, "Siege")->AddComponent<SiegeGamePanel>());
        hud->AddComponent<UIManager>();

        wand = GameObject::Create("Wand")->AddComponent<MagicWand>();
        GameObject* playerObject = GameObject::Create("Player");
        // Switched off before the controller is added, so the component does not start up on an
        // active object.
        playerObject->SetActive(false);
        player = playerObject->AddComponent<PlayerController>();
        player->_wand = wand;
        // Set by hand, since the inactive controller is not relied on to register itself.
        PlayerController::Instance = player;
    }

    // Builds the parts the button writes to, the count text and the ad icon, and then links it to
    // the panel, which is where the registry has to find it.
    static RemoveAllWandMeButton* MakeButton(WandGamePanel* panel) {
        GameObject* go = Child(panel->gameObject(), "RemoveAll");
        go->AddComponent<RectTransform>();
        auto* button = go->AddComponent<RemoveAllWandMeButton>();
        button->_wandMeCountTextField = Child(go, "Count")->AddComponent<Text>();
        GameObject* icon = Child(go, "AdIcon");
        button->_adIconObject = icon->AddComponent<RectTransform>();
        panel->_removeAllWandMeButton = button;
        return button;
    }

    // Runs no frame, so a test can look at the registry both before and after it connects to the
    // wand.
    SpawnMeManager* MakeManager() {
        manager = GameObject::Create("Registry")->AddComponent<SpawnMeManager>();
        return manager;
    }
    // Raises the wand's spawn event in place of a real cast and does not call the registry. The
    // count therefore rises only if the registry is subscribed to this wand.
    WandMe* Spawn(const char* name) {
        auto* spawned = GameObject::Create(name)->AddComponent<WandMe>();
        wand->WandMeSpawnedEvent.Invoke(spawned);
        return spawned;
    }

    RemoveAllWandMeButton* sandboxButton = nullptr;
    RemoveAllWandMeButton* siegeButton = nullptr;
    MagicWand* wand = nullptr;
    PlayerController* player = nullptr;
    SpawnMeManager* manager = nullptr;
};

TEST_F(SpawnRegistryWiring, TheFirstFrameFollowsTheWandAndBindsTheModesRemoveAllButton) {
    // The mode decides which panel's button is bound. Running both values shows that each mode
    // picks its own button and leaves the other one unbound.
    for (bool siege : {false, true}) {
        SCOPED_TRACE(siege ? "siege" : "sandbox");
        // The mode is set before the registry's first frame, because that is when it chooses the
        // button.
        player->_isSiegeMode = siege;
        MakeManager();
        // An object spawned this early is not picked up later either: after A and B the count is
        // 2, not 3.
        Spawn("Early");
        EXPECT_EQ(manager->SpawnedWandMeCount(), 0) << "nothing is followed before the first frame";
        Engine::Step();
        EXPECT_EQ(manager->Wand(), wand);
        Spawn("A");
        Spawn("B");
        EXPECT_EQ(manager->SpawnedWandMeCount(), 2);
        RemoveAllWandMeButton* bound = siege ? siegeButton : sandboxButton;
        RemoveAllWandMeButton* other = siege ? sandboxButton : siegeButton;
        EXPECT_EQ(bound->_spawnMeManager.get(), manager);
        EXPECT_EQ(bound->_wandMeCountTextField->text(), "2") << "the button shows the live count";
        EXPECT_EQ(other->_spawnMeManager.get(), nullptr);

        // Dispose ends the subscription but keeps the count, so the late spawn leaves it at 2.
        manager->Dispose();
        Spawn("Late");
        EXPECT_EQ(manager->SpawnedWandMeCount(), 2) << "disposed: the wand's spawns are no longer counted";
        // A second call must be harmless, because nothing is subscribed any more.
        manager->Dispose();
        // Destroys this round's objects, which leaves the fixture's pointers stale. SetUp must
        // follow directly, so the next round, or the teardown, starts from a whole set of objects.
        ResetEngineForTests();
        SetUp();
    }
}

TEST_F(SpawnRegistryWiring, WithoutAPlayerTheRegistryStillCountsWhatItIsGiven) {
    // With no player there is neither a wand to follow nor a mode to read. The registry logs this
    // and carries on with the sandbox panel as its choice.
    PlayerController::Instance.reset();
    LogCapture logs;
    MakeManager();
    Engine::Step();
    EXPECT_TRUE(logs.Has(LogLevel::Error, "there is no PlayerController"));
    EXPECT_EQ(sandboxButton->_spawnMeManager.get(), manager)
        << "the sandbox panel's button is bound all the same";
    // Registers directly, the one way left to add to the count when no wand is followed.
    manager->RegisterWandMe(GameObject::Create("Placed")->AddComponent<WandMe>());
    EXPECT_EQ(manager->SpawnedWandMeCount(), 1);
}

TEST(SpawnIndicatorWiring, ShowsTheSelectionFromItsFirstFrameUntilItIsDestroyed) {
    // The sprites are declared first and so are destroyed last, after the test's final reads
    // through the items' plain pointers.
    std::unique_ptr<Sprite> botIcon = Sprite::Create(std::make_shared<Texture2D>(4, 4));
    std::unique_ptr<Sprite> crateIcon = Sprite::Create(std::make_shared<Texture2D>(4, 4));
    SpawnMeInfo* items[2] = {};
    const char* paths[2] = {"data/Bot.asset.json", "data/Crate.asset.json"};
    for (int i = 0; i < 2; ++i) {
        testsupport::AddContent(paths[i], R"({"type": "SpawnMeInfo"})");
        std::string error;
        items[i] = dynamic_cast<SpawnMeInfo*>(ContentDatabase::FindAsset(paths[i], error));
        ASSERT_TRUE(items[i]) << error;
    }
    items[0]->_icon = botIcon.get();
    items[1]->_icon = crateIcon.get();

    auto* controller = GameObject::Create("WandController")->AddComponent<MagicWandController>();
    // The selection is made before the indicator exists, so it cannot hear this switch. To show
    // the right icon it has to read the current selection on its first frame as well as listen for
    // later ones.
    controller->SetSpawnMe(items[0]);
    GameObject* hud = GameObject::Create("SpawnIndicator");
    auto* image = hud->AddComponent<UIImage>();
    auto* indicator = hud->AddComponent<SpawnIndicator>();
    indicator->_iconImage = image;
    Engine::Step();
    EXPECT_EQ(image->sprite.get(), botIcon.get()) << "the selection made before its first frame";
    controller->SetSpawnMe(items[1]);
    EXPECT_EQ(image->sprite.get(), crateIcon.get());

    // The number is compared as a difference of one, so the test holds even if something else
    // listens to the same event.
    const size_t listening = controller->SpawnMeSwitchEvent.subscriberCount();
    // Destroys the component alone. The image on the same object stays, so the next check can
    // still read its sprite and see that the switch back to the bot did not reach it.
    DestroyImmediate(indicator);
    controller->SetSpawnMe(items[0]);
    EXPECT_EQ(image->sprite.get(), crateIcon.get());
    EXPECT_EQ(controller->SpawnMeSwitchEvent.subscriberCount(), listening - 1) << "no longer listening";
}

// The missing controller is reported on the first frame, when the indicator looks for it, so the
// capture has to be in place before the step.
TEST(SpawnIndicatorWiring, WithoutAWandControllerItSaysSo) {
    LogCapture logs;
    GameObject::Create("SpawnIndicator")->AddComponent<SpawnIndicator>();
    Engine::Step();
    EXPECT_TRUE(logs.Has(LogLevel::Error, "there is no MagicWandController"));
}

}  // namespace
