#pragma once
// A human player built in code for the controller and pickup tests: the player object with its health,
// combat target, follow target, aim ray and controller; the first-person character below it with the
// kit character, movement, capsule, damage handler and an inventory of four stand-in weapons; a wand; a
// floor; and a ragdoll body template. The player's first frame runs in Build(). The kit character starts
// with slot 3, which no spawn rule picks, so every equip shows.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "game/core/SimpleFollowTarget.h"
#include "game/core/combat/CombatTarget.h"
#include "game/core/combat/DamageHandler.h"
#include "game/core/combat/HealthController.h"
#include "game/core/ui/SimpleBlockUI.h"
#include "game/core/ui/UIManager.h"
#include "game/npc/ragdoll/RagdollController.h"
#include "game/player/controllers/PlayerController.h"
#include "game/player/controllers/PlayerControllerLocator.h"
#include "game/player/controllers/PlayerStoryController.h"
#include "game/player/input/AimRaycast.h"
#include "game/player/kit/Character.h"
#include "game/player/kit/Inventory.h"
#include "game/player/kit/Movement.h"
#include "game/player/kit/WeaponBehaviour.h"
#include "game/player/kit/WeaponInfo.h"
#include "game/player/wand/MagicWand.h"
#include "game/player/wand/MagicWandController.h"
#include "game/player/wand/MagicWandDataRepo.h"
#include "tests/game/player/support/KitStandIns.h"

namespace playertest {

namespace sk = Vellorin::Skelvane;

struct Rig {
    engine::GameObject* player = nullptr;
    PlayerController* controller = nullptr;
    HealthController* health = nullptr;
    CombatTarget* combatTarget = nullptr;
    SimpleFollowTarget* follow = nullptr;
    MyCustomInput::AimRaycast* aim = nullptr;
    engine::GameObject* character = nullptr;
    sk::Character* kit = nullptr;
    sk::Inventory* inventory = nullptr;
    sk::Movement* movement = nullptr;
    engine::CharacterController* capsule = nullptr;
    DamageHandler* damage = nullptr;
    MagicWand* wand = nullptr;
    PlayerControllerLocator* locator = nullptr;
    PlayerStoryController* story = nullptr;  // instead of `controller` in a story rig
};

class PlayerTest : public ::testing::Test {
  protected:
    void SetUp() override;

  private:
    template <class P>
    static void AddPanel(engine::GameObject* root) {
        engine::GameObject* go = engine::GameObject::Create(P::StaticClass().name());
        go->SetActive(false);
        go->transform()->SetParent(root->transform(), false);
        go->AddComponent<P>();
    }
    // Everything but the controller; the player stays inactive.
    void BuildBody(Rig& rig);

  protected:
    // A player at (0, 1, 0) with `_maxHp` 100 and the human body template. `configure` runs before the
    // player's creation (the place for content fields and scene services); `withLocator` adds the locator
    // first. Runs the player's first frame.
    Rig Build(const std::function<void(Rig&)>& configure = {}, bool withLocator = true);
    // The story player on the same body, with `_weapon` the data of slot 2.
    Rig BuildStory(const std::function<void(Rig&)>& configure = {});

    // The weapon data of inventory slot 0..3.
    WeaponInfo* Weapon(int slot) { return weapons.at(size_t(slot)).get(); }
    // A wand controller for the scene, as the sandbox-type scenes have.
    MagicWandController* AddWandController();

    // The character finishes its holster animation, so a pending equip completes.
    static void FinishEquip(const Rig& rig);
    static void Step(int frames = 1) { engine::Engine::Steps(frames); }
    // Steps frames until `seconds` of game time have passed.
    static void StepSeconds(float seconds);
    // The key goes down in one frame and up in the next.
    static void Tap(engine::KeyCode key);

    // A panel manager over one hidden panel of each class, as the services scene holds them.
    template <class... Panels>
    static UIManager* AddPanels() {
        engine::GameObject* root = engine::GameObject::Create("UI");
        root->SetActive(false);
        (AddPanel<Panels>(root), ...);
        auto* ui = root->AddComponent<UIManager>();
        root->SetActive(true);
        return ui;
    }
    // A hidden block for a panel's content field.
    static SimpleBlockUI* HiddenBlock(const char* name);

    // A clean engine for the next row of a table of cases.
    void Reset();

    static int Equipped(const Rig& rig) { return rig.inventory->GetEquippedIndex(); }

    std::vector<std::unique_ptr<WeaponInfo>> weapons;
    engine::GameObject* humanBody = nullptr;  // template
    std::unique_ptr<SpawnSetInfo> spawnSet;
    std::unique_ptr<MagicWandDataRepo> wandData;
};

}  // namespace playertest
