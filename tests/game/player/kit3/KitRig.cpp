/*
 * Builds the scene the fixtures start from and steps the engine through it. SetUp fixes the frame
 * length and registers the game-mode service before it creates any object, then builds the player
 * with its inventory, weapon and arms as one hierarchy and keeps pointers to their components in
 * the fixture. Tests change state through those pointers and call Frames so that the components
 * react. SetUp adds no ground; a test that needs some calls Floor or Box itself.
 */
#include "tests/game/player/kit3/KitRig.h"

#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "game/player/kit/GameModeService.h"
#include "game/player/kit/IGameModeService.h"
#include "game/player/kit/ItemAnimationData.h"
#include "game/player/kit/ServiceLocator.h"

ENGINE_REGISTER(kit3test::TestInventory, "Kit3Test.TestInventory") {}

namespace kit3test {

namespace {

engine::AnimatorParameter Param(const char* name, engine::AnimatorParameterType type) {
    engine::AnimatorParameter p;
    p.name = name;
    p.type = type;
    return p;
}

std::shared_ptr<engine::AnimatorController> ArmsController() {
    using Type = engine::AnimatorParameterType;
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "Arms";
    // These names must match, letter for letter, the strings that tests pass to SetBool and
    // SetFloat.
    c->parameters = {Param("Running", Type::Bool), Param("Aim", Type::Bool), Param("Crouching", Type::Bool),
                     Param("Alpha Action Offset", Type::Float), Param("Leaning Input", Type::Float)};
    engine::AnimatorLayer layer;
    layer.name = "Base";
    engine::AnimatorState idle;
    idle.name = "Idle";
    layer.states.push_back(idle);
    c->layers.push_back(layer);
    // Each problem becomes a non-fatal failure, so all of them are printed and the controller is
    // still returned.
    for (const std::string& problem : c->Finalize())
        ADD_FAILURE() << problem;
    return c;
}

}  // namespace

void KitRig::SetUp() {
    // Every step lasts 0.02 s, so 50 frames make a second; expected values that depend on time are
    // worked out from this.
    engine::Time::SetFixedRealDelta(0.02);
    ServiceLocator::Initialize();
    ServiceLocator::Current().Register<IGameModeService>(std::make_unique<GameModeService>());

    player = engine::GameObject::Create("Player");
    player->transform()->SetPosition({0.0f, 0.08f, 0.0f});
    player->AddComponent<engine::CharacterController>();
    character = player->AddComponent<TestCharacter>();

    engine::GameObject* holder = engine::GameObject::Create("Inventory");
    holder->transform()->SetParent(player->transform(), false);
    inventory = holder->AddComponent<TestInventory>();
    character->inventory = inventory;

    engine::GameObject* weaponObject = engine::GameObject::Create("Weapon");
    weaponObject->transform()->SetParent(holder->transform(), false);
    weapon = weaponObject->AddComponent<TestWeapon>();
    weaponObject->AddComponent<ItemAnimationData>();
    attachments = weaponObject->AddComponent<TestAttachments>();
    scope = weaponObject->AddComponent<TestScope>();
    attachments->scope = scope;
    weapon->attachments = attachments;
    inventory->equipped = weapon;

    engine::GameObject* armsObject = engine::GameObject::Create("Arms");
    armsObject->transform()->SetParent(player->transform(), false);
    arms = armsObject->AddComponent<engine::Animator>();
    armsController = engine::RuntimeAnimatorController::Create(ArmsController());
    // The animator is handed a raw pointer, while ownership stays with the fixture's
    // armsController.
    arms->SetRuntimeAnimatorController(armsController.get());
}

void KitRig::Floor() {
    // The top is at -0.5 + 1 / 2 = 0, and the slab reaches 100 units from the origin along x and
    // z.
    Box("Floor", {0.0f, -0.5f, 0.0f}, {200.0f, 1.0f, 200.0f});
}

engine::GameObject* KitRig::Box(const char* name, engine::Vector3 center, engine::Vector3 size) {
    engine::GameObject* box = engine::GameObject::Create(name);
    box->transform()->SetPosition(center);
    box->AddComponent<engine::BoxCollider>()->SetSize(size);
    return box;
}

void KitRig::Frames(int frames) {
    for (int i = 0; i < frames; ++i)
        engine::Engine::Step();
}

}  // namespace kit3test
