// The story player and its interaction ray, and the nextbot player's picture and sound switch.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Instantiate.h"
#include "engine/core/LayerMask.h"
#include "engine/log/LogCapture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "game/player/controllers/PlayerInteract.h"
#include "game/player/controllers/PlayerNextbot.h"
#include "tests/game/player/controllers/PlayerRig.h"

using namespace engine;
using namespace playertest;

namespace {

TEST_F(PlayerTest, TheStoryPlayerWiresItsCharacterAndHoldsItsWeapon) {
    Rig rig = BuildStory();
    FinishEquip(rig);
    EXPECT_EQ(PlayerStoryController::Instance.get(), rig.story);
    EXPECT_EQ(Equipped(rig), 2);
    EXPECT_EQ(rig.character->transform()->parent(), nullptr);
    EXPECT_EQ(rig.follow->_target.get(), rig.character->transform());
    EXPECT_EQ(rig.combatTarget->GetDamageHandler(), rig.damage);
    rig.damage->TakeDamage(40);
    EXPECT_FLOAT_EQ(rig.health->Hp(), 60);
}

TEST_F(PlayerTest, TheStoryPlayersDeathLeavesABodyAndNoRevive) {
    Rig rig = BuildStory();
    rig.health->Kill();
    ASSERT_TRUE(rig.story->Ragdoll());
    EXPECT_EQ(rig.story->Ragdoll()->transform()->parent(), rig.player->transform());
    StepSeconds(5);
    EXPECT_FALSE(rig.character->activeSelf());
    EXPECT_TRUE(rig.health->IsDeath());
}

TEST_F(PlayerTest, TheStoryPlayerWithoutAWeaponSaysSo) {
    LogCapture logs;
    BuildStory([](Rig& r) { r.story->_weapon.reset(); });
    EXPECT_TRUE(logs.Has(LogLevel::Error, "no weapon to equip"));
}

// A camera at the origin looking along +z, and boxes on the "Interactable" layer to look at.
class InteractTest : public ::testing::Test {
  protected:
    void SetUp() override {
        LayerMask::SetLayerName(12, "Interactable");
        GameObject* eye = GameObject::Create("Eye");
        interact = eye->AddComponent<PlayerInteract>();
        interact->cam = eye->AddComponent<Camera>();
        interact->interactableMask = LayerMask::GetMask({"Interactable"});
        door = Box("Door", {0, 0, 2}, true);
        otherDoor = Box("Other Door", {2, 0, 2}, true);
        Box("Locked", {-2, 0, 2}, false);
        Box("Far Door", {0, 2, 4}, true);
        GameObject* wall = GameObject::Create("Wall");
        wall->SetLayer(12);
        wall->transform()->SetPosition({0, -2, 2});
        wall->AddComponent<BoxCollider>();
        door->InteractionEvent.Subscribe([this] { ++uses; });
        Engine::Step();
    }
    InteractableObject* Box(const std::string& name, Vector3 position, bool interactable) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        go->AddComponent<BoxCollider>();
        auto* object = go->AddComponent<InteractableObject>();
        object->interactable = interactable;
        return object;
    }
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
    int uses = 0;
};

TEST_F(InteractTest, OffersOnlyAnInteractableInReachAndSwitchesStraightBetweenThem) {
    struct Look {
        Vector3 at;
        const char* pointed;
    };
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
    }
}

TEST_F(InteractTest, TheEKeyUsesTheOfferedObjectOnceAndTheOfferReturnsNextFrame) {
    LookAt({0, 0, -5});
    InputSystem::InjectKey(KeyCode::E, true);
    Engine::Step();
    EXPECT_EQ(uses, 0) << "nothing offered, nothing used";
    InputSystem::InjectKey(KeyCode::E, false);
    LookAt({0, 0, 2});
    ASSERT_EQ(Pointed(), "Door");

    InputSystem::InjectKey(KeyCode::E, true);
    Engine::Step();
    EXPECT_EQ(uses, 1);
    EXPECT_EQ(Pointed(), "") << "the offer is withdrawn once used";
    InputSystem::InjectKey(KeyCode::E, false);
    Engine::Step();
    EXPECT_EQ(uses, 1);
    EXPECT_EQ(Pointed(), "Door");
}

TEST_F(InteractTest, WithoutACameraNothingIsOffered) {
    LookAt({0, 0, 2});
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
    go->SetActive(false);
    auto* nextbot = go->AddComponent<PlayerNextbot>();
    nextbot->spriteRender = go->AddComponent<SpriteRenderer>();
    nextbot->nextbotInfo = info.get();
    go->SetActive(true);
    Engine::Step();
    EXPECT_EQ(nextbot->spriteRender->sprite.get(), sprite.get());

    nextbot->ToogleSound();  // no audio manager: no player is given
    EXPECT_TRUE(nextbot->IsPlayingSound());
    nextbot->ToogleSound();
    EXPECT_TRUE(nextbot->IsPlayingSound()) << "only a stored player can be stopped";
    nextbot->Hide();
    EXPECT_FALSE(go->activeSelf());
    nextbot->Show();
    EXPECT_TRUE(go->activeSelf());
    DestroyImmediate(go);
}

}  // namespace
