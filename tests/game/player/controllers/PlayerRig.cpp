/*
 * Puts a player scene together in code and drives it frame by frame. SetUp() makes the content
 * data that the fixture owns, and the scene objects point to it. Build() and BuildStory() share
 * one body: they assemble it on an inactive player, add and fill their own controller, let the
 * caller change it, and only then activate the player and run one frame. A field that matters in
 * that first frame must therefore be set in the configure function, not on the returned rig.
 */
#include "tests/game/player/controllers/PlayerRig.h"

#include <string>

#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "game/player/kit/Bootstraper.h"
#include "tests/support/ContentHelpers.h"

namespace playertest {

namespace {

engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    return go;
}

}  // namespace

void PlayerTest::SetUp() {
    sk::Bootstraper::Initialize();
    for (int slot = 0; slot < 4; ++slot) {
        auto info = std::make_unique<WeaponInfo>();
        // The list is filled in slot order, so the position in `weapons` equals `_inventoryIndex`.
        // Weapon(2) relies on this to return the data of slot 2.
        info->_inventoryIndex = slot;
        weapons.push_back(std::move(info));
    }
    testsupport::AddContent("templates/HumanBody.template.json", R"({
        "name": "HumanBody", "position": [0, 0.25, 0],
        "components": [{"type": "RagdollController", "_rootBone": {"ref": "hips"}}],
        "children": [{"id": "hips", "name": "Hips",
                      "components": [{"type": "Rigidbody"}, {"type": "BoxCollider", "size": [0.4, 0.4, 0.4]}]}]
    })");
    humanBody = testsupport::Template("templates/HumanBody.template.json");
    spawnSet = std::make_unique<SpawnSetInfo>();
    wandData = std::make_unique<MagicWandDataRepo>();
    // The repo points to the set that `spawnSet` owns. The fixture declares `spawnSet` first, so
    // at the end it is destroyed after the repo.
    wandData->_spawnSet = spawnSet.get();
}

void PlayerTest::BuildBody(Rig& rig) {
    engine::GameObject::Create("Floor")->AddComponent<engine::BoxCollider>()->SetSize({40, 1, 40});
    // The box is 1 high and centred at -0.5, so its top is at height 0, one unit below the
    // player's position.
    engine::GameObject::Find("Floor")->transform()->SetPosition({0, -0.5f, 0});

    rig.player = engine::GameObject::Create("Player");
    // Stays inactive until the controller has been added and filled.
    rig.player->SetActive(false);
    rig.player->transform()->SetPosition({0, 1, 0});
    rig.health = rig.player->AddComponent<HealthController>();
    rig.combatTarget = rig.player->AddComponent<CombatTarget>();
    rig.follow = rig.player->AddComponent<SimpleFollowTarget>();
    rig.aim = rig.player->AddComponent<MyCustomInput::AimRaycast>();
    rig.aim->SetControlPath("<OnScreen>/fire");
    rig.aim->SetEnabled(false);

    rig.character = Child(rig.player, "Character");
    rig.capsule = rig.character->AddComponent<engine::CharacterController>();
    rig.movement = rig.character->AddComponent<sk::Movement>();
    rig.damage = rig.character->AddComponent<DamageHandler>();
    engine::GameObject* holder = Child(rig.character, "Weapons");
    rig.inventory = holder->AddComponent<sk::Inventory>();
    for (int slot = 0; slot < 4; ++slot)
        Child(holder, "Weapon " + std::to_string(slot))->AddComponent<kittest::StandInWeapon>();
    rig.kit = rig.character->AddComponent<sk::Character>();
    rig.kit->inventory = rig.inventory;
    rig.kit->weaponIndexEquippedAtStart = 3;

    engine::GameObject* wandObject = engine::GameObject::Create("Wand");
    rig.wand = wandObject->AddComponent<MagicWand>();
    wandObject->SetActive(false);
}

void PlayerTest::Reset() {
    // The engine is reset while the weapon data still exists. The list must then be cleared,
    // because SetUp() appends: otherwise it would hold eight entries and Weapon(0) to Weapon(3)
    // would return the old ones. Pointers and rigs obtained before this call must not be used
    // afterwards.
    engine::ResetEngineForTests();
    weapons.clear();
    SetUp();
}

Rig PlayerTest::Build(const std::function<void(Rig&)>& configure, bool withLocator) {
    Rig rig;
    if (withLocator)
        rig.locator = engine::GameObject::Create("Locator")->AddComponent<PlayerControllerLocator>();
    BuildBody(rig);
    rig.controller = rig.player->AddComponent<PlayerController>();
    rig.controller->_maxHp = 100;
    rig.controller->_fpsCharacter = rig.character;
    rig.controller->_wand = rig.wand;
    rig.controller->_humanRagdollPrefab = humanBody->GetComponent<RagdollController>();
    rig.controller->_useCustomWeaponAtStart = true;
    rig.controller->_customWeaponInfo = Weapon(1);
    // Runs after the defaults above, so a test can override any of them, such as the custom weapon
    // of slot 1. An empty function is skipped.
    if (configure) configure(rig);

    rig.player->SetActive(true);
    Step();
    return rig;
}

Rig PlayerTest::BuildStory(const std::function<void(Rig&)>& configure) {
    Rig rig;
    BuildBody(rig);
    rig.story = rig.player->AddComponent<PlayerStoryController>();
    rig.story->_maxHp = 100;
    rig.story->_fpsCharacter = rig.character;
    rig.story->_weapon = Weapon(2);
    rig.story->_humanRagdollPrefab = humanBody->GetComponent<RagdollController>();
    if (configure) configure(rig);

    rig.player->SetActive(true);
    Step();
    return rig;
}

MagicWandController* PlayerTest::AddWandController() {
    engine::GameObject* go = engine::GameObject::Create("Wand Controller");
    // Kept inactive until the repo is set, so the controller is not activated without its data.
    go->SetActive(false);
    auto* controller = go->AddComponent<MagicWandController>();
    controller->magicWandDataRepo = wandData.get();
    go->SetActive(true);
    return controller;
}

SimpleBlockUI* PlayerTest::HiddenBlock(const char* name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetActive(false);
    return go->AddComponent<SimpleBlockUI>();
}

void PlayerTest::FinishEquip(const Rig& rig) {
    rig.kit->AnimationEndedHolster();
    Step(2);
}

void PlayerTest::StepSeconds(float seconds) {
    const double end = engine::Time::time() + seconds;
    // Game time may not advance, for instance while the game is paused. The frame limit then ends
    // the loop, and the function returns without reporting that the time was not reached. Normally
    // it overshoots by less than one frame.
    for (int i = 0; i < 100000 && engine::Time::time() < end; ++i)
        Step();
}

void PlayerTest::Tap(engine::KeyCode key) {
    engine::InputSystem::InjectKey(key, true);
    Step();
    engine::InputSystem::InjectKey(key, false);
    Step();
}

}  // namespace playertest
