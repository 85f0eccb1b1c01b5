#pragma once
// A small first-person rig for the movement, look and motion tests: stand-ins for the character, its
// inventory, a weapon with a scope and the movement (each exposing the state the code under test reads),
// an arms animator with the parameters the motions read, and a floor to walk on.

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/log/LogCapture.h"
#include "game/player/kit/InventoryBehaviour.h"
#include "game/player/kit/WeaponBehaviour.h"
#include "tests/game/player/support/KitStandIns.h"

namespace kit3test {

using namespace Vellorin::Skelvane;

using TestCharacter = kittest::StandInCharacter;
using TestScope = kittest::StandInScope;
using TestAttachments = kittest::StandInAttachments;
using TestWeapon = kittest::StandInWeapon;
using TestMovement = kittest::StandInMovement;

class TestInventory : public InventoryBehaviour {
    ENGINE_CLASS(TestInventory, InventoryBehaviour)

  public:
    engine::Ref<WeaponBehaviour> equipped;

    int GetLastIndex() override { return 0; }
    int GetNextIndex() override { return 0; }
    WeaponBehaviour* GetEquipped() override { return equipped.get(); }
    int GetEquippedIndex() override { return equipped ? 0 : -1; }
    void Init(int) override {}
    WeaponBehaviour* Equip(int) override { return equipped.get(); }
};

// The service locator with the game-mode service, a player object carrying the test character and an
// inventory holding one weapon (with feel data and a scope), and an arms animator.
class KitRig : public ::testing::Test {
  protected:
    void SetUp() override;

    // A static floor whose top is at y = 0.
    static void Floor();
    // A static box of the given centre and size.
    static engine::GameObject* Box(const char* name, engine::Vector3 center, engine::Vector3 size);

    // Steps `frames` frames.
    static void Frames(int frames);

    engine::GameObject* player = nullptr;
    TestCharacter* character = nullptr;
    TestInventory* inventory = nullptr;
    TestWeapon* weapon = nullptr;
    TestAttachments* attachments = nullptr;
    TestScope* scope = nullptr;
    engine::Animator* arms = nullptr;
    engine::LogCapture logs;

  private:
    std::unique_ptr<engine::RuntimeAnimatorController> armsController;
};

}  // namespace kit3test
