/*
 * Builds and dismantles the rig that the tests on this fixture share. SetUp registers the services
 * first and the scene objects after them, then wires the fakes together through their public
 * references: character to inventory, inventory to weapon, weapon to attachments. The fixture
 * keeps plain pointers to the parts so tests can change them directly. Clips and sprites made here
 * stay owned by the fixture, whose members outlive TearDown.
 */
#include "tests/game/player/kit4/Kit4Fixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "game/player/kit/GameModeService.h"
#include "game/player/kit/IGameModeService.h"
#include "game/player/kit/ServiceLocator.h"

ENGINE_REGISTER(kit4test::FakeCharacter, "Kit4Test.FakeCharacter") {}
ENGINE_REGISTER(kit4test::FakeInventory, "Kit4Test.FakeInventory") {}
ENGINE_REGISTER(kit4test::FakeMovement, "Kit4Test.FakeMovement") {}
ENGINE_REGISTER(kit4test::FakeInteractable, "Kit4Test.FakeInteractable") {}
ENGINE_REGISTER(kit4test::FakeInteractor, "Kit4Test.FakeInteractor") {}
ENGINE_REGISTER(kit4test::FakeScope, "Kit4Test.FakeScope") {}
ENGINE_REGISTER(kit4test::FakeMagazine, "Kit4Test.FakeMagazine") {}
ENGINE_REGISTER(kit4test::FakeLaser, "Kit4Test.FakeLaser") {}
ENGINE_REGISTER(kit4test::FakeGrip, "Kit4Test.FakeGrip") {}
ENGINE_REGISTER(kit4test::FakeMuzzle, "Kit4Test.FakeMuzzle") {}
ENGINE_REGISTER(kit4test::FakeAttachments, "Kit4Test.FakeAttachments") {}
ENGINE_REGISTER(kit4test::FakeWeapon, "Kit4Test.FakeWeapon") {}

namespace kit4test {

namespace {

// The child is returned so that callers can chain AddComponent onto it, which is how SetUp builds
// each nested part in one statement.
engine::GameObject* Child(engine::GameObject* parent, const char* name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    return go;
}

}  // namespace

void Kit4Test::SetUp() {
    sk::ServiceLocator::Initialize();
    sk::ServiceLocator::Current().Register<sk::IGameModeService>(std::make_unique<sk::GameModeService>());
    auto recording = std::make_unique<RecordingAudio>();
    // The plain pointer must be taken before the move below, because afterwards `recording` is
    // empty and the locator is the owner.
    audio = recording.get();
    sk::ServiceLocator::Current().Register<sk::IAudioManagerService>(std::move(recording));

    player = engine::GameObject::Create("Player");
    character = player->AddComponent<FakeCharacter>();
    movement = player->AddComponent<FakeMovement>();
    interactor = Child(player, "Interactor")->AddComponent<FakeInteractor>();
    inventory = Child(player, "Inventory")->AddComponent<FakeInventory>();
    character->inventory = inventory;

    engine::GameObject* weaponObject = Child(inventory->gameObject(), "Weapon");
    weapon = weaponObject->AddComponent<FakeWeapon>();
    attachments = weaponObject->AddComponent<FakeAttachments>();
    weapon->attachments = attachments;
    inventory->equipped = weapon;
    // The order must match FakeWeapon::Clip, since the loop pairs the two by index: names[3],
    // "reload empty", lands in the ReloadEmptyClip slot.
    const char* names[] = {"holster",       "unholster",    "reload", "reload empty", "reload open",
                           "reload insert", "reload close", "fire",   "fire empty",   "bolt action"};
    for (int i = 0; i < FakeWeapon::ClipCount; ++i)
        weapon->clips[i] = Clip(names[i]);
}

void Kit4Test::TearDown() {
    engine::ResetEngineForTests();
}

engine::AudioClipAsset* Kit4Test::Clip(const std::string& name) {
    // The vector holds owning pointers, so when it grows only the pointers move and clips handed
    // out earlier stay at the same address.
    clips.push_back(
        engine::AudioClipAsset::Create(engine::AudioClip::FromSamples(name, 1, 22050, {0, 0, 0, 0})));
    return clips.back().get();
}

engine::Sprite* Kit4Test::NewSprite() {
    sprites.push_back(engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4)));
    return sprites.back().get();
}

}  // namespace kit4test
