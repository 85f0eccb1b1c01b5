// The story player and its interaction ray, and the nextbot player's picture and sound switch.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Instantiate.h"
#include "engine/core/LayerMask.h"
#include "engine/core/StaticReset.h"
#include "engine/io/PreferenceStore.h"
#include "engine/log/LogCapture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/save/PlayerData.h"
#include "game/core/ui/UIManager.h"
#include "game/player/controllers/PlayerInteract.h"
#include "game/player/controllers/PlayerNextbot.h"
#include "game/screens/GamePanel.h"
#include "game/screens/NextbotWorldPanel.h"
#include "game/screens/StoryGamePanel.h"
#include "tests/game/player/controllers/PlayerRig.h"

using namespace engine;
using namespace playertest;

namespace {

TEST_F(PlayerTest, TheStoryPlayerWiresItsCharacterAndHoldsItsWeapon) {
    Rig rig = BuildStory();
    FinishEquip(rig);
    EXPECT_EQ(PlayerStoryController::Instance.get(), rig.story);
    EXPECT_EQ(Equipped(rig), 2);
    // The character was built as a child of the player and has been detached by now, so moving or
    // hiding the player object no longer carries it along.
    EXPECT_EQ(rig.character->transform()->parent(), nullptr);
    EXPECT_EQ(rig.follow->_target.get(), rig.character->transform());
    EXPECT_EQ(rig.combatTarget->GetDamageHandler(), rig.damage);
    // The hit goes in at the character's damage handler and comes out at the player's health: 100
    // - 40 = 60. This shows that the two are still linked after the character was detached.
    rig.damage->TakeDamage(40);
    EXPECT_FLOAT_EQ(rig.health->Hp(), 60);
}

TEST_F(PlayerTest, TheStoryPlayersDeathLeavesABodyAndNoRevive) {
    Rig rig = BuildStory();
    rig.health->Kill();
    // Stops the test here if there is no body, since the next line dereferences it.
    ASSERT_TRUE(rig.story->Ragdoll());
    EXPECT_EQ(rig.story->Ragdoll()->transform()->parent(), rig.player->transform());
    // Five seconds is well past the two seconds after which the other player is offered a revive,
    // so a late revive would be noticed.
    StepSeconds(5);
    EXPECT_FALSE(rig.character->activeSelf());
    EXPECT_TRUE(rig.health->IsDeath());
}

TEST_F(PlayerTest, TheStoryPlayerWithoutAWeaponSaysSo) {
    LogCapture logs;
    // BuildStory() sets the weapon of slot 2 before it calls this function, so the field has to be
    // cleared here to reach the first frame empty.
    BuildStory([](Rig& r) { r.story->_weapon.reset(); });
    EXPECT_TRUE(logs.Has(LogLevel::Error, "no weapon to equip"));
}

// A camera at the origin looking away from boxes on the "Interactable" layer, and the story HUD, which
// still shows the prompt of an earlier level. Each box's displayed name is its own name in English.
class InteractTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The layer must have its name before GetMask() looks it up further down.
        LayerMask::SetLayerName(12, "Interactable");
        LocalizationData names;
        for (const char* name : {"Door", "Other Door", "Locked", "Far Door"}) {
            ::TextItem item;
            // The key is the box's name with a prefix, "name.Door" for "Door", and the English
            // text is the plain name. Box() builds the same key, so the prompt can be compared
            // directly with the name of the object.
            item.Name = std::string("name.") + name;
            item.EnText = name;
            names.LocalizationItems.push_back(item);
        }
        ASSERT_TRUE(LocalizationManager::UpdateLocalizationData(names, false));

        GameObject* ui = GameObject::Create("UI");
        GameObject* panelObject = GameObject::Create("Story Panel");
        panelObject->SetActive(false);
        panelObject->transform()->SetParent(ui->transform(), false);
        panel = panelObject->AddComponent<StoryGamePanel>();
        panel->_interactableText = GameObject::Create("Prompt")->AddComponent<TextLabel>();
        panel->_interactableText->SetText("Earlier prompt");
        panel->_interactButton = GameObject::Create("Interact")->AddComponent<Button>();
        // Added last, when the panel is already a child of this object.
        ui->AddComponent<UIManager>();

        GameObject* eye = GameObject::Create("Eye");
        // Faces -z while the boxes stand at positive z, so the first frame has nothing to offer.
        eye->transform()->LookAt({0, 0, -5});
        interact = eye->AddComponent<PlayerInteract>();
        interact->cam = eye->AddComponent<Camera>();
        interact->interactableMask = LayerMask::GetMask({"Interactable"});
        door = Box("Door", {0, 0, 2}, true);
        // Its centre is about 2.83 from the camera and it can be used. The centre of "Far Door" is
        // about 4.47 away and is out of reach. Keep the two on either side of the reach when
        // moving boxes.
        otherDoor = Box("Other Door", {2, 0, 2}, true);
        Box("Locked", {-2, 0, 2}, false);
        Box("Far Door", {0, 2, 4}, true);
        GameObject* wall = GameObject::Create("Wall");
        // The wall gets its layer by hand because it has no InteractableObject. The ray can hit it
        // but finds nothing there to offer.
        wall->SetLayer(12);
        wall->transform()->SetPosition({0, -2, 2});
        wall->AddComponent<BoxCollider>();
        // Only "Door" counts its uses; using another box leaves `uses` as it is.
        door->InteractionEvent.Subscribe([this] { ++uses; });
        Engine::Step();
    }
    InteractableObject* Box(const std::string& name, Vector3 position, bool interactable) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        go->AddComponent<BoxCollider>();
        auto* object = go->AddComponent<InteractableObject>();
        object->interactable = interactable;
        auto info = std::make_unique<InteractableObjectInfo>();
        info->displayedName = "name." + name;
        object->objectData = info.get();
        // `objectData` points to the info while the fixture owns it. Moving the unique_ptr, or the
        // vector growing later, does not move the info itself, so the pointer stays good for the
        // whole test.
        infos.push_back(std::move(info));
        return object;
    }
    std::string Prompt() const { return panel->_interactableText->text(); }
    bool ButtonShown() const { return panel->_interactButton->gameObject()->activeSelf(); }
    // Turns the camera towards `point` and runs a frame.
    void LookAt(Vector3 point) {
        interact->transform()->LookAt(point);
        Engine::Step();
    }
    std::string Pointed() const {
        InteractableObject* object = interact->PointedObject();
        return object ? object->gameObject()->name() : "";
    }

    PlayerInteract* interact = nullptr;
    InteractableObject* door = nullptr;
    InteractableObject* otherDoor = nullptr;
    StoryGamePanel* panel = nullptr;
    std::vector<std::unique_ptr<InteractableObjectInfo>> infos;
    int uses = 0;
};

// SetUp() has already run the frame in question, so there is nothing to step here. The text it
// must have cleared is "Earlier prompt".
TEST_F(InteractTest, TheFirstFrameClearsAnEarlierLevelsPrompt) {
    EXPECT_EQ(Prompt(), "");
    EXPECT_FALSE(ButtonShown());
}

TEST_F(InteractTest, OffersOnlyAnInteractableInReachAndSwitchesStraightBetweenThem) {
    struct Look {
        Vector3 at;
        const char* pointed;
    };
    // The order of the rows is part of the test, because each look starts from the offer left by
    // the one before. The locked box appears twice for this reason: after "Door" the door stays
    // offered, and after looking away there is still no offer. The last door rows go from one to
    // the other with no empty look between them.
    const Look looks[] = {
        {{0, 0, 2}, "Door"}, {{-2, 0, 2}, "Door"},  // a locked one changes nothing
        {{0, 0, -5}, ""},    {{-2, 0, 2}, ""},      // and offers nothing itself
        {{0, 2, 4}, ""},                            // out of reach
        {{0, 0, 2}, "Door"}, {{2, 0, 2}, "Other Door"},
        {{0, -2, 2}, ""},  // on the layer but not an interactable
    };
    for (const Look& look : looks) {
        SCOPED_TRACE(std::to_string(look.at.x) + "," + std::to_string(look.at.y) + "," +
                     std::to_string(look.at.z));
        LookAt(look.at);
        EXPECT_EQ(Pointed(), look.pointed);
        EXPECT_EQ(Prompt(), look.pointed) << "the prompt names the offered object";
        // The button is expected exactly when the row names an object.
        EXPECT_EQ(ButtonShown(), *look.pointed != '\0');
    }
}

TEST_F(InteractTest, TheEKeyUsesTheOfferedObjectOnceAndTheOfferReturnsNextFrame) {
    LookAt({0, 0, -5});
    InputSystem::InjectKey(KeyCode::E, true);
    Engine::Step();
    EXPECT_EQ(uses, 0) << "nothing offered, nothing used";
    // The key has to come up before the door is in view, so that the later press is a new one.
    InputSystem::InjectKey(KeyCode::E, false);
    LookAt({0, 0, 2});
    ASSERT_EQ(Pointed(), "Door");

    InputSystem::InjectKey(KeyCode::E, true);
    Engine::Step();
    EXPECT_EQ(uses, 1);
    // The camera still faces the door, so the empty offer comes from the use and not from the
    // view. The next frame casts the ray again and offers the door once more, without a second
    // use.
    EXPECT_EQ(Pointed(), "") << "the offer is withdrawn once used";
    EXPECT_EQ(Prompt(), "");
    EXPECT_FALSE(ButtonShown());
    InputSystem::InjectKey(KeyCode::E, false);
    Engine::Step();
    EXPECT_EQ(uses, 1);
    EXPECT_EQ(Pointed(), "Door");
    EXPECT_EQ(Prompt(), "Door");
}

TEST_F(InteractTest, WithoutACameraNothingIsOffered) {
    LookAt({0, 0, 2});
    // The door is on offer at this point. Losing the camera must withdraw that offer in the next
    // frame, and a direct Interact() call must then do nothing.
    interact->cam.reset();
    Engine::Step();
    EXPECT_EQ(Pointed(), "");
    interact->Interact();
    EXPECT_EQ(uses, 0);
}

TEST(PlayerNextbot, ShowsTheChosenNextbotAndItsSoundCountsAsOnWithoutAPlayer) {
    auto info = std::make_unique<NextbotInfo>();
    auto sprite = std::make_unique<Sprite>();
    info->_image = sprite.get();
    GameObject* go = GameObject::Create("Nextbot");
    // Inactive until the renderer and the nextbot data are set, so the component is first
    // activated with both in place.
    go->SetActive(false);
    auto* nextbot = go->AddComponent<PlayerNextbot>();
    nextbot->spriteRender = go->AddComponent<SpriteRenderer>();
    nextbot->nextbotInfo = info.get();
    go->SetActive(true);
    Engine::Step();
    EXPECT_EQ(nextbot->spriteRender->sprite.get(), sprite.get());

    nextbot->ToogleSound();  // no audio manager: no player is given
    EXPECT_TRUE(nextbot->IsPlayingSound());
    // The first toggle turned the sound on without storing a player. The second finds nothing to
    // stop, so the state remains on instead of flipping back.
    nextbot->ToogleSound();
    EXPECT_TRUE(nextbot->IsPlayingSound()) << "only a stored player can be stopped";
    nextbot->Hide();
    EXPECT_FALSE(go->activeSelf());
    nextbot->Show();
    EXPECT_TRUE(go->activeSelf());
    // `info` and `sprite` are locals that the component and the renderer point to, so the object
    // is destroyed before they go out of scope.
    DestroyImmediate(go);
}

// The menu's nextbot panel with two nextbots and the versus HUD, both hidden in the services scene, and a
// nextbot player whose content names a third nextbot.
class NextbotPlayerTest : public ::testing::Test {
  protected:
    // Build() saves a chosen index through PlayerData. The store is emptied so that no saved value
    // reaches the next test.
    void TearDown() override { PreferenceStore::Get().DeleteAll(); }

    PlayerNextbot* Build(int savedIndex) {
        for (int i = 0; i < 3; ++i) {
            sprites[i] = std::make_unique<Sprite>();
            infos[i] = std::make_unique<NextbotInfo>();
            infos[i]->_image = sprites[i].get();
        }
        // Saved before the player exists, because the player picks its nextbot in the frame that
        // Build() runs at the end.
        PlayerData::SetLastChosenNextbot(savedIndex);
        GameObject* ui = GameObject::Create("UI");
        ui->SetActive(false);
        menu = HiddenPanel<NextbotWorldPanel>(ui);
        // The menu lists only the first two. The third is given to the player alone, so seeing it
        // means that the player fell back on its own content.
        menu->nextbotInfos = {infos[0].get(), infos[1].get()};
        hud = HiddenPanel<GamePanel>(ui);
        ui->AddComponent<UIManager>();
        ui->SetActive(true);

        GameObject* go = GameObject::Create("Nextbot");
        // This object is already active when the component is added, and its fields are filled
        // afterwards. That works because the picture is chosen in the first frame below, not at
        // the moment of adding.
        auto* nextbot = go->AddComponent<PlayerNextbot>();
        nextbot->spriteRender = go->AddComponent<SpriteRenderer>();
        nextbot->nextbotInfo = infos[2].get();
        Engine::Step();
        return nextbot;
    }
    template <class P>
    static P* HiddenPanel(GameObject* ui) {
        GameObject* go = GameObject::Create(P::StaticClass().name());
        go->SetActive(false);
        go->transform()->SetParent(ui->transform(), false);
        return go->AddComponent<P>();
    }
    // Which of the three nextbots the player shows; -1 for none.
    int Shown(const PlayerNextbot* nextbot) const {
        // Compares the sprites by address, since all three are default-made and differ in nothing
        // else.
        for (int i = 0; i < 3; ++i)
            if (nextbot->spriteRender->sprite.get() == sprites[i].get()) return i;
        return -1;
    }

    std::unique_ptr<Sprite> sprites[3];
    std::unique_ptr<NextbotInfo> infos[3];
    NextbotWorldPanel* menu = nullptr;
    GamePanel* hud = nullptr;
};

TEST_F(NextbotPlayerTest, ShowsTheMenusChoiceAndTheContentsNextbotForAnIndexOutsideTheList) {
    struct Case {
        int saved;
        int shown;
    };
    // The list has two entries, so 0 and 1 are valid, 2 is one past the end and -1 lies before the
    // start. The last two must show the content's nextbot, index 2 of the fixture, and log the
    // error; the valid ones must log none.
    for (Case c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{-1, 2}}) {
        SCOPED_TRACE(c.saved);
        // Build() replaces the sprites and infos of the previous row, so the scene that points to
        // them is reset first.
        ResetEngineForTests();
        LogCapture logs;
        EXPECT_EQ(Shown(Build(c.saved)), c.shown);
        EXPECT_EQ(logs.Has(LogLevel::Error, "no nextbot"), c.shown == 2) << "an unknown index is reported";
    }
}

TEST_F(NextbotPlayerTest, TheHudsSoundToggleReachesThePlayerUntilItIsDestroyed) {
    PlayerNextbot* nextbot = Build(0);
    // The panel is hidden but its event still reaches the player, which subscribed during its
    // first frame.
    hud->ToggleNextbotSound();
    EXPECT_TRUE(nextbot->IsPlayingSound());
    DestroyImmediate(nextbot->gameObject());
    EXPECT_FALSE(hud->OnNextbotSoundToggle.HasSubscribers()) << "the HUD outlives the level";
    // With the subscriber gone, toggling again must simply do nothing and not call into the
    // destroyed player.
    hud->ToggleNextbotSound();
}

}  // namespace
